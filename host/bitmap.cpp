#include "bitmap.h"

#include <QFile>
#include <QLocale>
#include <QResource>
#include <QtEndian>

#include <cstdlib>

namespace host {

namespace {

struct Header
{
    qsizetype pixels = 0; // offset of the first stored row
    int width = 0;
    int height = 0;
    bool topDown = false;
};

quint32 word(QByteArrayView file, qsizetype at)
{
    return qFromLittleEndian<quint32>(file.data() + at);
}

quint16 halfWord(QByteArrayView file, qsizetype at)
{
    return qFromLittleEndian<quint16>(file.data() + at);
}

constexpr qsizetype fileHeaderSize = 14;
constexpr qsizetype infoHeaderSize = 40;

bool parse(QByteArrayView file, Header &header)
{
    if (file.size() < fileHeaderSize + infoHeaderSize || file[0] != 'B' || file[1] != 'M'
        || word(file, 14) < infoHeaderSize)
        return false;
    const auto width = qint32(word(file, 18));
    const auto height = qint32(word(file, 22));
    const bool plainRgb = halfWord(file, 26) == 1 && halfWord(file, 28) == 24 && word(file, 30) == 0;
    if (!plainRgb || width <= 0 || height == 0 || width > 32767 || height < -32767 || height > 32767)
        return false;
    header.pixels = word(file, 10);
    header.width = width;
    header.height = std::abs(height);
    header.topDown = height < 0;
    return true;
}

} // namespace

QSize bitmapSize(QByteArrayView file)
{
    Header header;
    return parse(file, header) ? QSize(header.width, header.height) : QSize();
}

QImage readBitmap(QByteArrayView file)
{
    Header header;
    if (!parse(file, header))
        return {};
    // Each stored row is padded to a multiple of four bytes.
    const qsizetype stride = (qsizetype(header.width) * 3 + 3) & ~qsizetype(3);
    if (header.pixels < fileHeaderSize + infoHeaderSize || header.pixels > file.size()
        || (file.size() - header.pixels) / stride < header.height)
        return {};
    QImage image(header.width, header.height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < header.height; ++y) {
        const int stored = header.topDown ? y : header.height - 1 - y;
        const auto *source = reinterpret_cast<const uchar *>(file.data() + header.pixels + stored * stride);
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < header.width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

namespace {

// A built-in picture's bytes as stored (unpacked once if they are compressed);
// a file's as read. Built-in pictures have no variants by language, so the
// system's locale, which comes from the environment, is not consulted.
QByteArray contents(const QString &name)
{
    if (const QResource resource(name, QLocale::c()); resource.isValid())
        return resource.uncompressedData();
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QSize pictureSize(const QString &resource)
{
    return bitmapSize(contents(resource));
}

QImage readPicture(const QString &resource)
{
    return readBitmap(contents(resource));
}

} // namespace host
