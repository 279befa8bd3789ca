// Reading the built-in pictures: the runtime's own bitmap reader against Qt's,
// on the pictures themselves and on small files that reach every corner of the
// format it takes; the files it refuses; and pictures decoded ahead of the
// window, which must paint what a window that reads them itself paints.
#include "host/bitmap.h"
#include "host/startup.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QBuffer>
#include <QImageReader>
#include <QTimer>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace {

struct BitmapShape
{
    int width = 3;
    int height = 2;
    int bits = 24;
    int compression = 0;
    int planes = 1;
    int infoSize = 40;
    int gap = 0; // bytes between the headers and the first row
    int missing = 0; // bytes cut off the end
};

void put32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put16(QByteArray &bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// A bitmap whose every byte of pixel data differs from its neighbours, with
// its row padding filled with rubbish that must not show.
QByteArray bitmap(const BitmapShape &shape)
{
    const int rows = std::abs(shape.height);
    const qsizetype stride = ((qsizetype(shape.width) * shape.bits + 31) / 32) * 4;
    const qsizetype pixels = 14 + shape.infoSize + shape.gap;
    QByteArray bytes(pixels + stride * rows, '\xA5');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, quint32(bytes.size()));
    put32(bytes, 6, 0);
    put32(bytes, 10, quint32(pixels));
    std::fill(bytes.begin() + 14, bytes.begin() + 14 + shape.infoSize, '\0');
    put32(bytes, 14, quint32(shape.infoSize));
    put32(bytes, 18, quint32(shape.width));
    put32(bytes, 22, quint32(shape.height));
    put16(bytes, 26, quint16(shape.planes));
    put16(bytes, 28, quint16(shape.bits));
    put32(bytes, 30, quint32(shape.compression));
    put32(bytes, 34, quint32(stride * rows));
    put32(bytes, 38, 3780);
    put32(bytes, 42, 3780);
    for (int row = 0; row < rows; ++row)
        for (qsizetype i = 0; i < qsizetype(shape.width) * shape.bits / 8; ++i)
            bytes[pixels + row * stride + i] = char((row * 89 + i * 37 + 11) & 0xFF);
    bytes.chop(shape.missing);
    return bytes;
}

QImage qtReads(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

// Where two images first differ, for the failure message.
QString firstDifference(const QImage &ours, const QImage &qts)
{
    if (ours.format() != qts.format() || ours.size() != qts.size())
        return u"format %1 %2x%3, Qt's %4 %5x%6"_s.arg(ours.format())
            .arg(ours.width())
            .arg(ours.height())
            .arg(qts.format())
            .arg(qts.width())
            .arg(qts.height());
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if (ours.pixel(x, y) != qts.pixel(x, y))
                return u"pixel (%1, %2) is %3, Qt's %4"_s.arg(x)
                    .arg(y)
                    .arg(ours.pixel(x, y), 8, 16)
                    .arg(qts.pixel(x, y), 8, 16);
    return u"no difference"_s;
}

} // namespace

Q_DECLARE_METATYPE(BitmapShape)

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProjectRecords(); }
    void builtInPicturesReadAsQtReadsThem_data();
    void builtInPicturesReadAsQtReadsThem();
    void bitmapsReadAsQtReadsThem_data();
    void bitmapsReadAsQtReadsThem();
    void otherFilesRefused_data();
    void otherFilesRefused();
    void picturesDecodedAheadPaintTheSame();
};

void TestPictures::builtInPicturesReadAsQtReadsThem_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("start screen") << u":/start_screen.bmp"_s;
    QTest::newRow("gallery") << u":/gallery.bmp"_s;
    QTest::newRow("video still") << u":/video_still.bmp"_s;
}

void TestPictures::builtInPicturesReadAsQtReadsThem()
{
    QFETCH(QString, resource);
    const QImage qts = QImageReader(resource).read();
    QVERIFY2(!qts.isNull(), "Qt reads the built-in picture");
    const QImage ours = host::readPicture(resource);
    QVERIFY2(ours == qts, qPrintable(firstDifference(ours, qts)));
    QCOMPARE(host::pictureSize(resource), qts.size());
}

void TestPictures::bitmapsReadAsQtReadsThem_data()
{
    QTest::addColumn<BitmapShape>("shape");
    // Rows of 3, 6, 9 and 12 bytes take 1, 2, 3 and no bytes of padding.
    for (int width : {1, 2, 3, 4, 5})
        QTest::addRow("%d wide, stored bottom-up", width) << BitmapShape{.width = width, .height = 3};
    QTest::newRow("stored top-down") << BitmapShape{.width = 5, .height = -3};
    QTest::newRow("one pixel") << BitmapShape{.width = 1, .height = 1};
    QTest::newRow("one tall column") << BitmapShape{.width = 1, .height = 40};
    QTest::newRow("one long row") << BitmapShape{.width = 301, .height = 1};
    QTest::newRow("rows after a gap") << BitmapShape{.width = 7, .height = 4, .gap = 10};
    QTest::newRow("a longer information header") << BitmapShape{.width = 6, .height = 5, .infoSize = 124};
}

void TestPictures::bitmapsReadAsQtReadsThem()
{
    QFETCH(BitmapShape, shape);
    const QByteArray file = bitmap(shape);
    const QImage qts = qtReads(file);
    QVERIFY2(!qts.isNull(), "Qt reads the file");
    const QImage ours = host::readBitmap(file);
    QVERIFY2(ours == qts, qPrintable(firstDifference(ours, qts)));
    QCOMPARE(host::bitmapSize(file), qts.size());
}

void TestPictures::otherFilesRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("sizeKnown"); // the header alone is sound
    QTest::newRow("8 bits a pixel") << bitmap({.bits = 8}) << false;
    QTest::newRow("32 bits a pixel") << bitmap({.bits = 32}) << false;
    QTest::newRow("run-length compressed") << bitmap({.compression = 1}) << false;
    QTest::newRow("colour masks") << bitmap({.compression = 3}) << false;
    QTest::newRow("two planes") << bitmap({.planes = 2}) << false;
    QTest::newRow("no width") << bitmap({.width = 0}) << false;
    QTest::newRow("no height") << bitmap({.height = 0}) << false;
    QTest::newRow("an old short header") << bitmap({.infoSize = 12}) << false;
    QTest::newRow("the last row cut short") << bitmap({.width = 4, .height = 3, .missing = 1}) << true;
    QTest::newRow("no rows at all") << bitmap({.width = 4, .height = 3, .missing = 36}) << true;
    QTest::newRow("headers cut short") << bitmap({}).left(40) << false;
    QTest::newRow("not a bitmap") << QByteArray("GIF89a") + QByteArray(80, '\0') << false;
    QTest::newRow("empty") << QByteArray() << false;
    QByteArray pastTheEnd = bitmap({});
    put32(pastTheEnd, 10, quint32(pastTheEnd.size() + 1));
    QTest::newRow("rows said to start past the end") << pastTheEnd << true;
    QByteArray insideHeaders = bitmap({});
    put32(insideHeaders, 10, 20);
    QTest::newRow("rows said to start inside the headers") << insideHeaders << true;
}

void TestPictures::otherFilesRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, sizeKnown);
    QVERIFY2(host::readBitmap(file).isNull(),
             "anything but a complete 24-bit uncompressed bitmap is refused");
    QCOMPARE(host::bitmapSize(file).isValid(), sizeKnown);
}

// The start screen decoded and the video still's size read on other threads
// reach the window as its own reading would put them there, and each is taken
// only once: the next window reads its own.
void TestPictures::picturesDecodedAheadPaintTheSame()
{
    struct Shown
    {
        QImage screen;
        QRect video;
    };
    const auto start = [] {
        FrmHelp window;
        window.start();
        // The link's blink must not change the picture between two windows.
        window.findChild<QTimer *>(u"Timer1"_s)->stop();
        if (!QTest::qWaitForWindowExposed(&window))
            return Shown{};
        return Shown{window.grab().toImage(), window.findChild<QWidget *>(u"Picture1"_s)->geometry()};
    };
    const Shown plain = start();
    QVERIFY2(!plain.screen.isNull(), "the window shows");
    host::StartUp startUp(FrmHelp::description());
    for (const char *which : {"prepared ahead", "after the prepared ones were taken"}) {
        const Shown shown = start();
        QVERIFY2(shown.screen == plain.screen,
                 qPrintable(u"%1: %2"_s.arg(QString::fromLatin1(which),
                                            firstDifference(shown.screen, plain.screen))));
        QCOMPARE(shown.video, plain.video);
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
