// The window as it stands after start-up: places, stacking, tab order, focus,
// how it opens and how the program ends.
#include "oracle.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;
using namespace support;
using host::Operation;

// Checks the help window as it stands after start-up using Qt Test's data-driven slots, where each
// name_data slot fills a table and the slot of the same name runs once per row, reading its
// columns with QFETCH. Most tests work on the shared m_window and the support helpers, which show
// or hide panels from "+name" and "-name" lists, aim clicks at twip positions, click controls and
// answer message boxes. Positions are kept in twips as the oracle gives them and turned into
// pixels at 15 twips per pixel. loadStopsAtFailure builds its own FrmHelp and arms m_faults before
// start, so that one chosen property write fails partway through Load.
class TestWindow : public WindowTest
{
    Q_OBJECT

private slots:

    void identity();
    void startState();
    void fonts();
    void places_data();
    void places();
    void clicksLandOnTopmost_data();
    void clicksLandOnTopmost();
    void tabWalksPositions_data();
    void tabWalksPositions();
    void resizingMovesNothing();
    void opensCentred();
    void exitEndsWithStatusZero();
    void nothingRunsAfterTheEnd_data();
    void nothingRunsAfterTheEnd();
    void closingEnds();
    void loadStopsAtFailure_data();
    void loadStopsAtFailure();
};

void TestWindow::identity()
{
    QCOMPARE(m_window->windowTitle(), u"Quorvel Help Module"_s);
    QCOMPARE(QCoreApplication::applicationName(), u"Quorvel"_s);
    QCOMPARE(QCoreApplication::applicationVersion(), u"1.00"_s);
    // If no display name is set, Qt falls back to the application name, so this holds unless
    // something sets a different display name.
    QVERIFY2(QGuiApplication::applicationDisplayName() == u"Quorvel"_s,
             "a display name would be appended to the caption");
    QCOMPARE(m_window->size(), QSize(872, 522));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY2(flags & Qt::WindowMinimizeButtonHint && flags & Qt::WindowMaximizeButtonHint,
             "the window offers minimise and maximise");
    // Counts every entry the window keeps in its control list, including entries that have no
    // widget of their own.
    QCOMPARE(m_window->controls().size(), std::size_t(27));
}

void TestWindow::startState()
{
    QCOMPARE(m_window->snippetIndex, qint16(1));
    // The focus widget is only meaningful once the window is active, so the test waits for that
    // before looking at it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY2(m_window->focusWidget() == m_window->findChild<QWidget *>(u"txtCode"_s),
             "the focus starts in the code window");
    auto *timer = m_window->findChild<QTimer *>(u"Timer1"_s);
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 500);
    // Checkable buttons include option buttons and check boxes, so this one loop covers both
    // kinds.
    for (const auto &control : m_window->controls())
        if (auto *option = qobject_cast<QAbstractButton *>(control->object());
            option && option->isCheckable())
            QVERIFY2(!option->isChecked(), "no option is chosen at start");
    QCOMPARE(m_window->control(u"txtCode"_s).text(), QString());
}

// The controls take the window's font, the bold link its own, and what opens
// later (a message box, a tool tip, a text box's menu) the desktop's, however
// the window is built.
void TestWindow::fonts()
{
    // The desktop font comes from the platform theme, so the test compares against it rather than
    // a fixed family.
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QVERIFY2(QApplication::font() == desktop,
             "after the window is built the application font is the desktop's");
    // QFontInfo reports the font actually resolved for drawing, not the one requested, so a family
    // that is not installed fails here even though the request names it.
    const auto check = [](const QString &what, const QFont &font, int pixels, int weight) {
        const QFontInfo face(font);
        QVERIFY2(
            face.family() == u"Liberation Sans"_s && face.pixelSize() == pixels && face.weight() == weight,
            qPrintable(u"%1 is drawn in Liberation Sans %2 px, weight %3, not %4 %5 px, weight %6"_s.arg(what)
                           .arg(pixels)
                           .arg(weight)
                           .arg(face.family())
                           .arg(face.pixelSize())
                           .arg(face.weight())));
    };
    // One control of each kind stands for its kind: text boxes, a command button, a frame, an
    // option button and a label.
    for (const char *name : {"txtCode", "txtLesson", "cmdRun", "Frame1", "optSnip(2)", "Label1"})
        check(QString::fromLatin1(name), widget(QString::fromLatin1(name))->font(), 11, QFont::Normal);
    // A plain text edit draws with its document's default font, which is checked on its own
    // because it can differ from the widget's font.
    check(u"the code window's text"_s,
          static_cast<QPlainTextEdit *>(widget(u"txtCode"_s))->document()->defaultFont(), 11, QFont::Normal);
    check(u"the link"_s, widget(u"lblMenu"_s)->font(), 13, QFont::Bold);
    // QApplication::font(&box) gives the font the application holds for the message box's class,
    // so an equal font means the window's own font did not spread into the box.
    QMessageBox box(QMessageBox::NoIcon, u"Quorvel"_s, u"text"_s, QMessageBox::Ok, m_window.get());
    QVERIFY2(box.font() == QApplication::font(&box), "a message box keeps the desktop's font");
}

// The place after start-up, the size, the container and whether the
// control's own Visible is set. Pixels follow at 15 twips each, measured
// inside a picture box's 2-pixel border.
void TestWindow::places_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("line");

    // Each row is tagged with the control's key, which the test slot uses as the object name; an
    // empty container means the control sits directly on frmHelp.
    for (const oracle::Place &place : oracle::places())
        QTest::newRow(qPrintable(place.key))
            << (place.container.isEmpty() ? u"frmHelp"_s : place.container) << place.twips << place.visible
            << (place.kind == oracle::Kind::Line);
}

void TestWindow::places()
{
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(bool, visible);
    QFETCH(bool, line);
    // The row's tag is the control's key, so no separate column carries the name.
    const QString key = QString::fromLatin1(QTest::currentDataTag());
    auto *widget = m_window->findChild<QWidget *>(key);
    QVERIFY2(widget, "every control has its name as object name");
    QCOMPARE(widget->parentWidget()->objectName(), container);

    // Worked example: twips (310, 150, 1500, 450) inside picMenu give pixels (22, 12, 100, 30);
    // integer division drops the remainder, so 310 becomes 20 before the inset is added.
    const int inset = container.startsWith(u"pic"_s) ? 2 : 0;
    const QRect pixels(inset + twips.x() / 15, inset + twips.y() / 15, twips.width() / 15,
                       twips.height() / 15);
    QCOMPARE(widget->geometry(), pixels);
    // isHidden reflects the widget's own flag rather than its ancestors, so a control inside a
    // hidden panel still passes when its own Visible is set.
    QCOMPARE(widget->isHidden(), !visible);

    // A line has end points, not a Left and Top of its own.
    if (line)
        return;
    // Searches by key; if two controls shared a key, the last one would be kept.
    host::Control *control = nullptr;
    for (const auto &candidate : m_window->controls())
        if (candidate->key() == key)
            control = candidate.get();
    QVERIFY(control);
    // Left and Top are held as float twips and must equal the oracle's values exactly, before any
    // pixel rounding.
    QCOMPARE(control->left(), float(twips.x()));
    QCOMPARE(control->top(), float(twips.y()));
}

void TestWindow::clicksLandOnTopmost_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("expected");

    // Builds one row: the panel changes to apply first, the point in twips, and the object name
    // the click must reach.
    const auto row = [](const char *name, QStringList changes, QPoint twips, const char *expected) {
        QTest::newRow(name) << changes << twips << QString::fromLatin1(expected);
    };
    row("start screen over View Config", {}, {9500, 6300}, "picMenu");
    row("View Config's right end beside it", {}, {10100, 6300}, "cmdConfig");
    row("start screen over the code window", {}, {2000, 5000}, "picMenu");
    row("code window once it is hidden", {u"-picMenu"_s}, {2000, 5000}, "txtCode");
    row("link label", {}, {600, 3480}, "lblMenu");
    // The point is built as sums so that it falls on the underline drawn over the link label.
    row("underline lets clicks through to the label", {}, {285 + 30 + 600, 120 + 30 + 3540}, "lblMenu");
    row("picture outside the link", {}, {3000, 3480}, "picMenu");
    row("right-hand column stays in view", {}, {11700, 1000}, "cmdMenu");
    // These four rows step down through the lesson option buttons; where two overlap, the one with
    // the higher index is on top.
    row("Lesson 1 alone", {u"-picMenu"_s}, {5925, 4650}, "optSnip(0)");
    row("Lesson 1 and 2 overlap", {u"-picMenu"_s}, {5925, 4920}, "optSnip(1)");
    row("Lesson 2 and 3 overlap", {u"-picMenu"_s}, {5925, 5250}, "optSnip(2)");
    row("Lesson 3 and 4 overlap", {u"-picMenu"_s}, {5925, 5595}, "optSnip(3)");
    row("frame caption", {u"-picMenu"_s}, {6700, 4380}, "Frame1");
    row("gallery strip beside the start screen", {u"+picGallery"_s}, {10500, 2000}, "picGallery");
    row("View Code beneath the start screen", {u"+picGallery"_s}, {9000, 700}, "picMenu");
    row("View Code", {u"-picMenu"_s, u"+picGallery"_s}, {9000, 700}, "cmdViewGallereyCode");
    row("complete code over the gallery's lower edge", {u"-picMenu"_s, u"+picGallery"_s, u"+txtAnswer"_s},
        {5000, 3360}, "txtAnswer");
    row("complete code over View Lesson", {u"-picMenu"_s, u"+picGallery"_s, u"+txtAnswer"_s}, {7500, 4200},
        "txtAnswer");
    row("gallery over View Help Video's top", {u"-picMenu"_s, u"+picGallery"_s}, {5000, 3300}, "picGallery");
    row("View Help Video below the gallery", {u"-picMenu"_s, u"+picGallery"_s}, {5000, 3500}, "Command2");
    row("labels lie beneath windowed controls", {u"-picMenu"_s}, {1000, 4150}, "Label2");
    row("version label", {}, {11600, 2350}, "Label1");
}

void TestWindow::clicksLandOnTopmost()
{
    QFETCH(QStringList, changes);
    QFETCH(QPoint, twips);
    QFETCH(QString, expected);
    // aimAt applies the changes and reports, as reaches, the object name of whatever a click at
    // that twip point would hit.
    const QString hit = aimAt(*m_window, changes, twips).reaches;
    QVERIFY2(hit == expected, qPrintable(u"a click there reaches %1, expected %2"_s.arg(hit, expected)));
}

void TestWindow::tabWalksPositions_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("order");

    // Each list starts at txtCode, where the walk begins, and runs once round the whole cycle.
    QTest::newRow("at start: hidden panels and their contents are skipped")
        << QStringList{} << QStringList{u"txtCode"_s,   u"cmdRun"_s,     u"Command2"_s, u"Command3"_s,
                                        u"Command4"_s,  u"cmdMenu"_s,    u"picMenu"_s,  u"optSnip(0)"_s,
                                        u"cmdConfig"_s, u"cmdGallery"_s, u"cmdHelp"_s};
    QTest::newRow("every panel shown: covered controls still take the focus")
        << QStringList{u"+Picture1"_s, u"+picGallery"_s, u"+txtAnswer"_s,
                       u"+txtHelp"_s,  u"+txtConfig"_s,  u"+txtLesson"_s}
        << QStringList{u"txtCode"_s,    u"cmdRun"_s,
                       u"Command2"_s,   u"Command3"_s,
                       u"Command4"_s,   u"cmdMenu"_s,
                       u"picMenu"_s,    u"optSnip(0)"_s,
                       u"Picture1"_s,   u"cmdConfig"_s,
                       u"picGallery"_s, u"txtAnswer"_s,
                       u"cmdGallery"_s, u"cmdViewGallereyCode"_s,
                       u"cmdHelp"_s,    u"txtHelp"_s,
                       u"txtConfig"_s,  u"txtLesson"_s};
    QTest::newRow("start screen hidden: its link is no tab stop")
        << QStringList{u"-picMenu"_s}
        << QStringList{u"txtCode"_s, u"cmdRun"_s,     u"Command2"_s,  u"Command3"_s,   u"Command4"_s,
                       u"cmdMenu"_s, u"optSnip(0)"_s, u"cmdConfig"_s, u"cmdGallery"_s, u"cmdHelp"_s};
}

void TestWindow::tabWalksPositions()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, order);
    setShown(*m_window, changes);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The focus is set explicitly so that the walk starts at txtCode, whatever the panel changes
    // did to the focus.
    m_window->findChild<QWidget *>(u"txtCode"_s)->setFocus();

    // Records the focus before each key press and once more after the last one, so n steps give n
    // + 1 names.
    const auto walk = [this](Qt::KeyboardModifiers modifiers, qsizetype steps) {
        QStringList seen;
        for (qsizetype i = 0; i < steps; ++i) {
            seen << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        }
        seen << QApplication::focusWidget()->objectName();
        return seen;
    };
    // With the first name added again at the end, the forward walk must close the cycle; for the
    // start row that is 11 stops and 12 names.
    QStringList forward = order;
    forward << order.first();
    QCOMPARE(walk(Qt::NoModifier, order.size()), forward);
    // The forward walk ended back on txtCode, so Shift+Tab from there must give exactly the same
    // names in reverse order.
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(walk(Qt::ShiftModifier, order.size()), backward);
}

void TestWindow::resizingMovesNothing()
{
    // Only controls that have a widget are compared; the rest have no geometry to measure.
    QList<QRect> before;
    for (const auto &control : m_window->controls())
        if (control->widget())
            before << control->widget()->geometry();
    // One size larger than the start size and one smaller, so growing and shrinking are both
    // covered.
    for (const QSize size : {QSize(1200, 900), QSize(300, 200)}) {
        m_window->resize(size);
        // The resize can reach the native window asynchronously, so the comparison is retried
        // until it holds or times out.
        QTRY_COMPARE(m_window->size(), size);
        QList<QRect> after;
        for (const auto &control : m_window->controls())
            if (control->widget())
                after << control->widget()->geometry();
        QCOMPARE(after, before);
    }
}

void TestWindow::opensCentred()
{
    const QRect screen = m_window->screen()->availableGeometry();
    // The frame geometry includes the window decorations, and a difference of one pixel is allowed
    // for halving odd sizes.
    const QPoint offset = m_window->frameGeometry().center() - screen.center();
    QVERIFY2(offset.manhattanLength() <= 1, "the window opens at the centre of the screen");
}

void TestWindow::exitEndsWithStatusZero()
{
    // Two panels are shown first, so Exit is tried from a layout other than the start one.
    setShown(*m_window, {u"+txtHelp"_s, u"+picGallery"_s});
    // Command4 is the Exit button, the same control nothingRunsAfterTheEnd clicks for its Exit
    // rows.
    clickOn(*m_window, u"Command4"_s);
    QVERIFY(m_window->ended());
    QCOMPARE(m_window->exitStatus(), 0);
    QVERIFY(m_window->isHidden());
}

// Clicks still waiting in the queue when "Exit" ends the program arrive after
// it, on a window already hidden: they reach the controls but run no handler.
void TestWindow::nothingRunsAfterTheEnd_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("clicked");

    for (const QString &ending : {u"Exit"_s, u"close"_s})
        for (const QString &clicked : {u"cmdRun"_s, u"optSnip(2)"_s, u"cmdHelp"_s, u"cmdMenu"_s, u"lblMenu"_s,
                                       u"cmdGallery"_s, u"Command2"_s, u"Command4"_s})
            QTest::addRow("%s, then %s", qPrintable(ending), qPrintable(clicked)) << ending << clicked;
}

void TestWindow::nothingRunsAfterTheEnd()
{
    QFETCH(QString, ending);
    QFETCH(QString, clicked);

    // Collects any message box raised while it exists; its boxes list must stay empty here.
    BoxAnswerer answerer;
    if (ending == u"Exit"_s)
        clickOn(*m_window, u"Command4"_s);
    else
        QVERIFY(m_window->close());
    QVERIFY(m_window->ended());
    // A snapshot taken after the end, so that the click is the only thing that could change these
    // values.
    const QList<bool> shown = ownVisibility(*m_window);
    const QString code = m_window->control(u"txtCode"_s).text();
    const quint32 link = m_window->control(u"lblMenu"_s).backColor();

    QWidget *target = widget(clicked);
    QVERIFY2(target, qPrintable(u"no control %1"_s.arg(clicked)));
    const QPoint centre = target->rect().center();
    // Press and release go straight to the target widget rather than through a window position, so
    // the click still arrives although the window is hidden.
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, centre);
    // Lets anything the click queued run before the checks below.
    QCoreApplication::processEvents();

    QVERIFY2(answerer.boxes.isEmpty(),
             qPrintable(u"a click after the end showed \"%1\""_s.arg(answerer.boxes.value(0).text)));
    QVERIFY2(ownVisibility(*m_window) == shown, "a click after the end showed or hid a panel");
    QVERIFY2(m_window->control(u"txtCode"_s).text() == code, "a click after the end changed the code window");
    // The snippet index still holds its start value of 1.
    QCOMPARE(m_window->snippetIndex, qint16(1));
    QCOMPARE(m_window->control(u"lblMenu"_s).backColor(), link);
    QCOMPARE(m_window->exitStatus(), 0);
}

void TestWindow::closingEnds()
{
    QVERIFY(m_window->close());
    QVERIFY(m_window->ended());
    QCOMPARE(m_window->exitStatus(), 0);
}

// Load moves three controls, each Top before Left; a failure stops it there,
// reaches the standard error report and ends the program before it shows.
void TestWindow::loadStopsAtFailure_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("moved"); // the moves done before the failure

    // The timer fails before any move, so nothing has moved; the later rows move more controls as
    // the failure comes later.
    QTest::newRow("timer") << u"Timer1"_s << Operation::WriteEnabled << QStringList{};
    QTest::newRow("start screen's Top") << u"picMenu"_s << Operation::WriteTop << QStringList{};
    QTest::newRow("start screen's Left")
        << u"picMenu"_s << Operation::WriteLeft << QStringList{u"picMenu.top"_s};
    QTest::newRow("gallery's Left") << u"picGallery"_s << Operation::WriteLeft
                                    << QStringList{u"picMenu.top"_s, u"picMenu.left"_s, u"picGallery.top"_s};
    QTest::newRow("complete code's Left")
        << u"txtAnswer"_s << Operation::WriteLeft
        << QStringList{u"picMenu.top"_s, u"picMenu.left"_s, u"picGallery.top"_s, u"picGallery.left"_s,
                       u"txtAnswer.top"_s};
}

void TestWindow::loadStopsAtFailure()
{
    QFETCH(QString, target);
    QFETCH(Operation, operation);
    QFETCH(QStringList, moved);

    FrmHelp window;
    // The fault must be armed before start, because Load runs inside start.
    m_faults->failOn(target, operation);
    BoxAnswerer answerer;
    window.start();

    // Returns an empty string when the error report went as expected, and otherwise a message
    // saying what differed.
    const QString report = errorReportFaults(window, answerer, target, operation);
    QVERIFY2(report.isEmpty(), qPrintable(report));
    // No native window handle means the window was never shown.
    QVERIFY2(!window.windowHandle(), "the window never shows");

    // The values Top, Left for each control in Load's order, so even indices are Tops and odd ones
    // Lefts.
    const std::pair<const char *, float> places[]
        = {{"picMenu", 7425},   {"picMenu", 750},    {"picGallery", 7260},
           {"picGallery", 795}, {"txtAnswer", 7305}, {"txtAnswer", 540}};
    for (int i = 0; i < 6; ++i) {
        const host::Control &control = window.control(QString::fromLatin1(places[i].first));
        const bool top = i % 2 == 0;
        const QString step = u"%1.%2"_s.arg(control.name(), top ? u"top"_s : u"left"_s);
        const float now = top ? control.top() : control.left();
        // A step listed as moved must differ from its value, and any other must still equal it; in
        // the "start screen's Left" row, picMenu's Top must differ from 7425 while its Left is
        // still 750.
        QVERIFY2((now != places[i].second) == moved.contains(step),
                 qPrintable(u"%1 is %2 after the failure"_s.arg(step).arg(now)));
    }
}

// Creates the application object and runs every private slot as a test, each data slot feeding the
// slot of the same name.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
