// The built-in pictures are uncompressed 24-bit Windows bitmaps. Qt's own
// reader converts such a file pixel by pixel through its general path; these
// read one row at a time, and need no part of Qt that only exists once the
// application object does, so a picture can be decoded before it.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

namespace host {

// The size that a 24-bit uncompressed bitmap's header gives, or an invalid
// size for any other file.
QSize bitmapSize(QByteArrayView file);

// The picture as Qt's reader gives it (RGB32), or a null image for a file that
// is not a complete 24-bit uncompressed bitmap.
QImage readBitmap(QByteArrayView file);

// The same for a built-in picture, by its resource or file name.
QSize pictureSize(const QString &resource);
QImage readPicture(const QString &resource);

} // namespace host
