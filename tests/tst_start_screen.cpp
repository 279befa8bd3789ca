// The start screen: the page picture and how the blinking "Problem 1" link
// lies on it, the blink, showing and hiding it, and what a failure does.
#include "oracle.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;
using namespace support;
using host::Operation;
using oracle::white;
using oracle::yellow;

namespace {

const QRgb linkBlue = qRgb(0, 0, 238); // the page's own links
const QRgb bandColour = qRgb(136, 136, 221);
const QRgb lineBlue = qRgb(0, 0, 255); // the window's label caption and underline
const QRgb paperWhite = qRgb(255, 255, 255);

// In the picture's pixels: the label covers x 6 to 86, y 222 to 242; the line
// runs along y 236 from x 11 to 79.
const QRect labelArea(6, 222, 81, 21);
const QRect lineArea(11, 236, 69, 1);

QImage picture()
{
    return QImage(u":/start_screen.bmp"_s).convertToFormat(QImage::Format_RGB32);
}

QRgb painted(quint32 color)
{
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QString describe(QRgb rgb)
{
    return u"(%1,%2,%3)"_s.arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

quint32 readU32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 readU16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

class TestStartScreen : public WindowTest
{
    Q_OBJECT

private slots:

    void pictureFile();
    void pictureTitleBand();
    void pictureFirstLink();
    void startScreenShowsPicture();
    void linkCoversPictureLink_data();
    void linkCoversPictureLink();
    void blinksFromWhiteAtStart();
    void blinkTurnsOtherValuesWhite_data();
    void blinkTurnsOtherValuesWhite();
    void blinkIgnoresStartScreen();
    void timerBlinksThroughout();
    void menuTwiceRestores_data();
    void menuTwiceRestores();
    void problemOneHidesStartScreen();
    void clickOnPicture_data();
    void clickOnPicture();
    void toggleFailure_data();
    void toggleFailure();
    void blinkFailure_data();
    void blinkFailure();

private:
    QImage grabStartScreen() const
    {
        return widget(u"picMenu"_s)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QPoint clientPointOfPicture(QPoint point) const
    {
        QWidget *startScreen = widget(u"picMenu"_s);
        return startScreen->mapTo(m_window.get(), startScreen->contentsRect().topLeft() + point);
    }
    quint32 linkColour() { return m_window->control(u"lblMenu"_s).backColor(); }
};

// The bytes as embedded: a 24-bit uncompressed BMP of 646 x 533 whose rows,
// padded to four bytes, fill the file exactly.
void TestStartScreen::pictureFile()
{
    QFile file(u":/start_screen.bmp"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), qsizetype(1'034'074));
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(readU32(bytes, 2), quint32(bytes.size()));
    const quint32 pixelsAt = readU32(bytes, 10);
    QCOMPARE(readU32(bytes, 14), quint32(40)); // the plain Windows header
    const auto width = qint32(readU32(bytes, 18));
    const auto height = qint32(readU32(bytes, 22));
    QCOMPARE(width, 646);
    QCOMPARE(qAbs(height), 533);
    QCOMPARE(readU16(bytes, 26), quint16(1));
    QCOMPARE(readU16(bytes, 28), quint16(24));
    QCOMPARE(readU32(bytes, 30), quint32(0)); // uncompressed
    const qsizetype rowBytes = (width * 3 + 3) / 4 * 4;
    QCOMPARE(qsizetype(pixelsAt) + rowBytes * qAbs(height), bytes.size());

    const QImage image = QImage::fromData(bytes, "BMP");
    QCOMPARE(image.size(), QSize(646, 533));
}

// Slate blue with white letters from y 4 to 27 across the whole width, white
// above and below.
void TestStartScreen::pictureTitleBand()
{
    const QImage image = picture();
    int letters = 0;
    for (int y = 0; y <= 28; ++y) {
        const bool band = y >= 4 && y <= 27;
        QCOMPARE(QRgb(image.pixel(0, y)), band ? bandColour : paperWhite);
        QCOMPARE(QRgb(image.pixel(645, y)), band ? bandColour : paperWhite);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (band) {
                QVERIFY2(rgb == bandColour || rgb == paperWhite,
                         qPrintable(u"(%1, %2) is %3 in the title band"_s.arg(x).arg(y).arg(describe(rgb))));
                letters += rgb == paperWhite;
            } else {
                QVERIFY2(rgb != bandColour, qPrintable(u"the band reaches row %1"_s.arg(y)));
            }
        }
    }
    QVERIFY2(letters > 500, "the band carries white letters");
}

// Where the label lies there is only the first link, on white: its letters in
// x 13 to 75, y 224 to 234 and its underline on y 237 from x 14 to 76. Nothing
// of the second row or of the Attempts column reaches in.
void TestStartScreen::pictureFirstLink()
{
    const QImage image = picture();
    QRect letters;
    for (int y = labelArea.top(); y <= labelArea.bottom(); ++y) {
        for (int x = labelArea.left(); x <= labelArea.right(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            const QString where = u"(%1, %2) is %3"_s.arg(x).arg(y).arg(describe(rgb));
            QVERIFY2(rgb == paperWhite || rgb == linkBlue, qPrintable(where));
            if (y == 237)
                QVERIFY2((rgb == linkBlue) == (x >= 14 && x <= 76),
                         qPrintable(where + u" on the underline"_s));
            else if (rgb == linkBlue)
                letters |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(letters, QRect(QPoint(13, 224), QPoint(75, 234)));

    // The rows are 23 pixels apart: the second link begins where the first did,
    // below the label.
    bool secondRow = false;
    for (int x = 13; x <= 75; ++x)
        secondRow |= QRgb(image.pixel(x, 224 + 23)) == linkBlue;
    QVERIFY2(secondRow, "the second link's letters start on y 247");
}

// The picture at its own size from the inner corner, cut at the inner edges:
// everything seen but the label is the picture's own pixel, and the border that
// frames the 645 x 469 inner area is left whole.
void TestStartScreen::startScreenShowsPicture()
{
    QWidget *startScreen = widget(u"picMenu"_s);
    QCOMPARE(startScreen->contentsRect(), QRect(2, 2, 645, 469));
    const QImage image = picture();
    const QImage seen = grabStartScreen();
    QCOMPARE(seen.size(), QSize(649, 473));

    const QPoint corner = startScreen->contentsRect().topLeft();
    for (int y = 0; y < 469; ++y)
        for (int x = 0; x < 645; ++x)
            if (!labelArea.contains(x, y) && seen.pixel(corner + QPoint(x, y)) != image.pixel(x, y))
                QFAIL(qPrintable(u"picture pixel (%1, %2) shows as %3, expected %4"_s.arg(x).arg(y).arg(
                    describe(seen.pixel(corner + QPoint(x, y))), describe(image.pixel(x, y)))));

    // The picture's last column and rows 469 on vary; a border they spilled
    // onto would not be one colour along each side.
    const auto uniform = [&seen](QPoint from, QPoint step, int count) {
        for (int i = 1; i < count; ++i)
            if (seen.pixel(from + step * i) != seen.pixel(from))
                return false;
        return true;
    };
    for (const int x : {647, 648})
        QVERIFY2(uniform({x, 2}, {0, 1}, 469), qPrintable(u"right border column %1"_s.arg(x)));
    for (const int y : {471, 472})
        QVERIFY2(uniform({2, y}, {1, 0}, 645), qPrintable(u"bottom border row %1"_s.arg(y)));
    QVERIFY2(!uniform({645, 0}, {0, 1}, 469), "the picture's last column would show if drawn");
    QVERIFY2(!uniform({0, 469}, {1, 0}, 645), "the picture's row 469 would show if drawn");
    for (const QPoint point : {QPoint(645, 10), QPoint(645, 40)})
        QCOMPARE(QRgb(image.pixel(point)), bandColour);
    for (const int y : {12, 42})
        QVERIFY2(seen.pixel(647, y) != bandColour && seen.pixel(648, y) != bandColour,
                 "the picture's column 645 is not seen");
}

// The label, in either colour of the blink, hides the page's link whole, and
// the underline stays drawn over it.
void TestStartScreen::linkCoversPictureLink_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::newRow("white") << white;
    QTest::newRow("yellow") << yellow;
}

void TestStartScreen::linkCoversPictureLink()
{
    QFETCH(quint32, colour);
    QWidget *startScreen = widget(u"picMenu"_s);
    const QPoint corner = startScreen->contentsRect().topLeft();
    QCOMPARE(widget(u"lblMenu"_s)->geometry().translated(-corner), labelArea);
    QCOMPARE(widget(u"Line1"_s)->geometry().translated(-corner), lineArea);

    m_window->control(u"lblMenu"_s).setBackColor(colour);
    const QImage seen = grabStartScreen();
    const QRgb back = painted(colour);
    const auto at = [&](int x, int y) { return QRgb(seen.pixel(corner + QPoint(x, y))); };

    for (const QPoint point : {labelArea.topLeft(), labelArea.topRight(), labelArea.bottomLeft(),
                               labelArea.bottomRight(), QPoint(6, 232), QPoint(86, 232)})
        QVERIFY2(at(point.x(), point.y()) == back,
                 qPrintable(u"label pixel (%1, %2) is %3"_s.arg(point.x()).arg(point.y()).arg(
                     describe(at(point.x(), point.y())))));
    bool caption = false;
    for (int y = labelArea.top(); y <= labelArea.bottom(); ++y)
        for (int x = labelArea.left(); x <= labelArea.right(); ++x) {
            QVERIFY2(at(x, y) != linkBlue, qPrintable(u"the page's link shows at (%1, %2)"_s.arg(x).arg(y)));
            caption |= y < lineArea.top() && at(x, y) == lineBlue;
        }
    QVERIFY2(caption, "the blue caption stands above the underline");

    for (int x = lineArea.left(); x <= lineArea.right(); ++x)
        QVERIFY2(at(x, 236) == lineBlue,
                 qPrintable(u"underline pixel (%1, 236) is %2"_s.arg(x).arg(describe(at(x, 236)))));
    QCOMPARE(at(lineArea.left() - 1, 236), back);
    QCOMPARE(at(lineArea.right() + 1, 236), back);
    QCOMPARE(at(45, 235), back);
    QCOMPARE(at(45, 237), back);
}

void TestStartScreen::blinksFromWhiteAtStart()
{
    QCOMPARE(linkColour(), white);
    QVERIFY(!widget(u"picMenu"_s)->isHidden());
    const QPoint corner = labelArea.topLeft() + widget(u"picMenu"_s)->contentsRect().topLeft();
    QCOMPARE(QRgb(grabStartScreen().pixel(corner)), paperWhite);

    m_clock->tick();
    QCOMPARE(linkColour(), yellow);
    QCOMPARE(QRgb(grabStartScreen().pixel(corner)), qRgb(255, 255, 0));

    m_clock->tick();
    QCOMPARE(linkColour(), white);
    QCOMPARE(QRgb(grabStartScreen().pixel(corner)), paperWhite);
}

// Only a stored value equal to white in all 32 bits turns yellow; anything
// else turns white, and the blink goes on from there.
void TestStartScreen::blinkTurnsOtherValuesWhite_data()
{
    QTest::addColumn<quint32>("before");
    QTest::addColumn<quint32>("afterOne");

    QTest::newRow("white") << white << yellow;
    QTest::newRow("yellow") << yellow << white;
    QTest::newRow("blue") << quint32(0xFF0000) << white;
    QTest::newRow("black") << quint32(0) << white;
    QTest::newRow("nearly white") << quint32(0xFFFFFE) << white;
    QTest::newRow("system colour") << quint32(0x8000000F) << white;
    QTest::newRow("all bits set") << quint32(0xFFFFFFFF) << white;
    QTest::newRow("white with a top byte") << quint32(0x01FFFFFF) << white;
}

void TestStartScreen::blinkTurnsOtherValuesWhite()
{
    QFETCH(quint32, before);
    QFETCH(quint32, afterOne);
    m_window->control(u"lblMenu"_s).setBackColor(before);
    m_clock->tick();
    QCOMPARE(linkColour(), afterOne);
    m_clock->tick();
    QCOMPARE(linkColour(), afterOne == white ? yellow : white);
    QVERIFY(!m_window->ended());
}

// Hidden, the start screen still blinks; shown again, it has the colour the
// blink reached.
void TestStartScreen::blinkIgnoresStartScreen()
{
    clickOn(*m_window, u"cmdMenu"_s);
    QVERIFY(widget(u"picMenu"_s)->isHidden());
    m_clock->tick();
    QCOMPARE(linkColour(), yellow);
    m_clock->tick();
    QCOMPARE(linkColour(), white);
    m_clock->tick();
    clickOn(*m_window, u"cmdMenu"_s);
    QVERIFY(widget(u"lblMenu"_s)->isVisible());
    QCOMPARE(linkColour(), yellow);
    m_clock->tick();
    QCOMPARE(linkColour(), white);
}

// The timer's own ticks reach the handler, shown or hidden, and keep coming:
// the one test that lets the real clock run.
void TestStartScreen::timerBlinksThroughout()
{
    m_clock->thaw();
    const auto other = [](quint32 colour) { return colour == white ? yellow : white; };
    quint32 reached = linkColour();
    QTRY_COMPARE_WITH_TIMEOUT(linkColour(), other(reached), 3000);
    reached = other(reached);

    clickOn(*m_window, u"cmdMenu"_s);
    QVERIFY(widget(u"picMenu"_s)->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(linkColour(), other(reached), 3000);
    reached = other(reached);
    QTRY_COMPARE_WITH_TIMEOUT(linkColour(), other(reached), 3000);
    reached = other(reached);

    clickOn(*m_window, u"cmdMenu"_s);
    QVERIFY(!widget(u"picMenu"_s)->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(linkColour(), other(reached), 3000);
    QVERIFY(!m_window->ended());
}

// "Menu" changes the start screen and nothing else, so twice gives back the
// state before, whatever else shows.
void TestStartScreen::menuTwiceRestores_data()
{
    QTest::addColumn<QStringList>("changes"); // "-picMenu" hides, "+txtHelp" shows

    QTest::newRow("at start") << QStringList{};
    QTest::newRow("start screen hidden") << QStringList{u"-picMenu"_s};
    QTest::newRow("description over it") << QStringList{u"+txtHelp"_s};
    QTest::newRow("gallery beneath it") << QStringList{u"+picGallery"_s, u"+txtAnswer"_s};
}

void TestStartScreen::menuTwiceRestores()
{
    QFETCH(QStringList, changes);
    setShown(*m_window, changes);
    const QList<bool> before = ownVisibility(*m_window);
    const bool shown = !widget(u"picMenu"_s)->isHidden();

    clickOn(*m_window, u"cmdMenu"_s);
    QCOMPARE(widget(u"picMenu"_s)->isHidden(), shown);
    QCOMPARE(widget(u"lblMenu"_s)->isVisible(), !shown);
    QCOMPARE(widget(u"Line1"_s)->isVisible(), !shown);
    QList<bool> flipped = before;
    qsizetype at = 0;
    for (const auto &control : m_window->controls())
        if (control->widget()) {
            if (control->key() == u"picMenu"_s)
                flipped[at] = !flipped[at];
            ++at;
        }
    QCOMPARE(ownVisibility(*m_window), flipped);

    clickOn(*m_window, u"cmdMenu"_s);
    QCOMPARE(ownVisibility(*m_window), before);
    QCOMPARE(widget(u"lblMenu"_s)->isVisible(), shown);
    QVERIFY(!m_window->ended());
}

// The link hides the start screen with its label and line, whose own Visible
// stays True; it does so without the button: no focus, no click of its own.
void TestStartScreen::problemOneHidesStartScreen()
{
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *menu = m_window->findChild<QPushButton *>(u"cmdMenu"_s);
    QVERIFY(menu);
    QSignalSpy menuClicks(menu, &QAbstractButton::clicked);
    QWidget *focusBefore = QApplication::focusWidget();
    QVERIFY(focusBefore && focusBefore != menu);

    clickOn(*m_window, u"lblMenu"_s);
    QVERIFY(widget(u"picMenu"_s)->isHidden());
    for (const QString &key : {u"lblMenu"_s, u"Line1"_s}) {
        QVERIFY2(!widget(key)->isHidden() && !widget(key)->isVisible(),
                 qPrintable(key + u" is hidden with the start screen, its own Visible kept"_s));
    }
    QCOMPARE(m_window->control(u"lblMenu"_s).visible(), host::True);
    QCOMPARE(m_window->control(u"Line1"_s).visible(), host::True);
    QCOMPARE(menuClicks.count(), 0);
    QVERIFY2(QApplication::focusWidget() == focusBefore, "the link's click moves no focus");

    clickOn(*m_window, u"cmdMenu"_s);
    for (const QString &key : {u"picMenu"_s, u"lblMenu"_s, u"Line1"_s})
        QVERIFY2(widget(key)->isVisible(), qPrintable(key + u" shows again"_s));
    QCOMPARE(menuClicks.count(), 1);
}

// Real clicks at pixels of the picture: the label's corners and its underline
// hide the start screen; anywhere else on the picture nothing happens.
void TestStartScreen::clickOnPicture_data()
{
    QTest::addColumn<QPoint>("point"); // in the picture's pixels
    QTest::addColumn<bool>("hides");

    QTest::newRow("label's top left") << QPoint(6, 222) << true;
    QTest::newRow("label's bottom right") << QPoint(86, 242) << true;
    QTest::newRow("on the underline") << QPoint(45, 236) << true;
    QTest::newRow("left of the label") << QPoint(5, 230) << false;
    QTest::newRow("right of the label") << QPoint(87, 230) << false;
    QTest::newRow("above the label") << QPoint(45, 221) << false;
    QTest::newRow("below the label") << QPoint(45, 243) << false;
    QTest::newRow("second problem's link") << QPoint(40, 252) << false;
    QTest::newRow("first row's attempts") << QPoint(122, 230) << false;
    QTest::newRow("title band") << QPoint(300, 15) << false;
    QTest::newRow("last pixel seen") << QPoint(644, 468) << false;
}

void TestStartScreen::clickOnPicture()
{
    QFETCH(QPoint, point);
    QFETCH(bool, hides);
    const QList<bool> before = ownVisibility(*m_window);
    const QPoint client = clientPointOfPicture(point);
    const QString reached = controlAt(*m_window, client);
    QCOMPARE(reached, hides ? u"lblMenu"_s : u"picMenu"_s);

    clickAt(*m_window, client);
    QCOMPARE(widget(u"picMenu"_s)->isHidden(), hides);
    if (!hides)
        QCOMPARE(ownVisibility(*m_window), before);
    QCOMPARE(linkColour(), white);
    QVERIFY(!m_window->ended());
}

// A failed read or write of the start screen's Visible, through "Menu" or
// through the link, goes to the standard error report and ends the program;
// the start screen stays as it was.
void TestStartScreen::toggleFailure_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<Operation>("operation");

    QTest::newRow("Menu, reading") << u"cmdMenu"_s << Operation::ReadVisible;
    QTest::newRow("Menu, writing") << u"cmdMenu"_s << Operation::WriteVisible;
    QTest::newRow("Menu, getting the control") << u"cmdMenu"_s << Operation::GetControl;
    QTest::newRow("Problem 1, reading") << u"lblMenu"_s << Operation::ReadVisible;
    QTest::newRow("Problem 1, writing") << u"lblMenu"_s << Operation::WriteVisible;
}

void TestStartScreen::toggleFailure()
{
    QFETCH(QString, clicked);
    QFETCH(Operation, operation);
    m_faults->failOn(u"picMenu"_s, operation);
    BoxAnswerer answerer;

    clickOn(*m_window, clicked);
    const QString report = errorReportFaults(*m_window, answerer, u"picMenu"_s, operation);
    QVERIFY2(report.isEmpty(), qPrintable(report));
    QVERIFY2(!widget(u"picMenu"_s)->isHidden(), "the start screen is left as it was");
}

// The blink's failures arrive through the timer's own tick.
void TestStartScreen::blinkFailure_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("reading the colour") << Operation::ReadBackColor;
    QTest::newRow("writing the colour") << Operation::WriteBackColor;
}

void TestStartScreen::blinkFailure()
{
    QFETCH(Operation, operation);
    QCOMPARE(linkColour(), white);
    m_faults->failOn(u"lblMenu"_s, operation);
    BoxAnswerer answerer;
    // The next tick falls due while the report is open: the ending program
    // runs no more handlers, so it raises no second report.
    answerer.whileFirstShown = [this] { m_clock->tick(); };

    m_clock->tick();
    const QString report = errorReportFaults(*m_window, answerer, u"lblMenu"_s, operation);
    QVERIFY2(report.isEmpty(), qPrintable(report));
    QCOMPARE(widget(u"lblMenu"_s)->palette().color(QPalette::Window), QColor(Qt::white));
}

QTEST_MAIN(TestStartScreen)
#include "tst_start_screen.moc"
