// What the three picture tools share. Each draws one of the window's built-in
// pictures, and a picture must come out the same, byte for byte, on whatever
// machine redraws it: so a tool refuses to draw with a stand-in font, paints
// at the window's 96 dpi, and writes its file through the one writer below.
#pragma once

#include <QImage>
#include <QList>

class QFont;
class QString;

namespace picture {

// A blank picture that paints at 96 dpi, whatever the screen's resolution.
QImage canvas(int width, int height, QImage::Format format);

// Writes an uncompressed, bottom-up 24-bit BMP that records 96 dpi.
bool writeBmp(const QImage &image, const QString &path);

// The tool's whole run: "TOOL OUTPUT.bmp". `fonts` names every face the
// drawing uses; `draw` returns a null image when the picture it drew fails its
// own checks (and has said why). Returns the process's exit status.
int run(int argc, char *argv[], QList<QFont> (*fonts)(), QImage (*draw)());

} // namespace picture
