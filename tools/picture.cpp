#include "picture.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QString>
#include <QtEndian>

#include <cstdio>

namespace picture {

namespace {

constexpr int kDotsPerMeter = 3780; // 96 dpi

// A stand-in face would move every letter, so a missing one stops the tool
// rather than leave a picture that only looks right on this machine.
bool fontsInstalled(const QList<QFont> &fonts)
{
    for (const QFont &font : fonts) {
        const QFontInfo used(font);
        if (used.family() == font.family() && used.italic() == font.italic() && used.bold() == font.bold())
            continue;
        std::fprintf(stderr, "%s: font \"%s\"%s%s is not installed (got \"%s\")\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(font.family()),
                     font.bold() ? " bold" : "", font.italic() ? " italic" : "", qPrintable(used.family()));
        return false;
    }
    return true;
}

} // namespace

QImage canvas(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

// Not QImage::save: Qt's writer takes the header's resolution from the image
// and its bit depth from the image's format (an indexed image comes out with a
// palette), so the bytes would depend on how each tool set up its image. The
// window stores its pictures in exactly this one form.
bool writeBmp(const QImage &source, const QString &path)
{
    const QImage img = source.convertToFormat(QImage::Format_RGB888);
    const int w = img.width();
    const int h = img.height();
    const int stride = (w * 3 + 3) & ~3;
    const quint32 dataSize = quint32(stride) * quint32(h);
    const quint32 headerSize = 14 + 40;

    QByteArray out(int(headerSize + dataSize), '\0');
    auto *d = reinterpret_cast<uchar *>(out.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(headerSize + dataSize, d + 2);
    qToLittleEndian<quint32>(headerSize, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(w, d + 18);
    qToLittleEndian<qint32>(h, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    qToLittleEndian<quint32>(0, d + 30); // BI_RGB
    qToLittleEndian<quint32>(dataSize, d + 34);
    qToLittleEndian<qint32>(kDotsPerMeter, d + 38);
    qToLittleEndian<qint32>(kDotsPerMeter, d + 42);

    for (int y = 0; y < h; ++y) {
        const uchar *src = img.constScanLine(y);
        uchar *dst = d + headerSize + quint32(h - 1 - y) * quint32(stride);
        for (int x = 0; x < w; ++x) {
            dst[x * 3 + 0] = src[x * 3 + 2];
            dst[x * 3 + 1] = src[x * 3 + 1];
            dst[x * 3 + 2] = src[x * 3 + 0];
        }
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(out) == out.size() && file.flush();
}

int run(int argc, char *argv[], QList<QFont> (*fonts)(), QImage (*draw)())
{
    QGuiApplication app(argc, argv);
    const QString tool = QCoreApplication::applicationName();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.bmp   (QT_QPA_PLATFORM=offscreen needs no display)\n",
                     qPrintable(tool));
        return 2;
    }
    if (!fontsInstalled(fonts()))
        return 1;
    const QImage image = draw();
    if (image.isNull())
        return 1;
    if (!writeBmp(image, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(tool), argv[1]);
        return 1;
    }
    return 0;
}

} // namespace picture
