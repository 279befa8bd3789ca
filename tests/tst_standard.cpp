// The runtime's standard behaviour, the same for every control of a type:
// which controls show a tool tip, what a double click raises, and how its
// message boxes look.
#include "support.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>

#include <memory>
#include <numeric>

using namespace Qt::Literals::StringLiterals;
using namespace support;

class TestStandard : public WindowTest
{
    Q_OBJECT

private slots:
    void toolTipOnlyWhereGiven_data();
    void toolTipOnlyWhereGiven();
    void toolTipGoesOverControlWithout();
    void doubleClickRaisesClick_data();
    void doubleClickRaisesClick();
    void doubleClickOnWindow_data();
    void doubleClickOnWindow();
    void doubleClickSelectsWordInTextBox();
    void boxButtonsCarryNoPicture_data();
    void boxButtonsCarryNoPicture();

private:
    QString requestToolTip(QPoint point);
};

namespace {

// The tip window outlives the control that asked for it; each case starts
// without one, so a tip seen was asked for by that case.
void dropToolTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel"))
            delete widget;
}

QString shownToolTip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// Every control, each at a place where it is the topmost: only four show a
// tip. The option buttons lie inside the frame, which has one, and a scroll
// bar, a text box's inner area and the link label lie inside controls.
void TestStandard::toolTipOnlyWhereGiven_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");

    const auto row = [](const char *name, QStringList changes, QPoint twips, const char *control,
                        const char *tip = "") {
        QTest::newRow(name) << changes << twips << QString::fromLatin1(control) << QString::fromLatin1(tip);
    };
    const QStringList work{u"-picMenu"_s};
    row("txtLesson", {u"+txtLesson"_s}, {8000, 5000}, "txtLesson");
    row("txtLesson's scroll bar", {u"+txtLesson"_s}, {11980, 5000}, "txtLesson");
    row("txtConfig", {u"+txtConfig"_s}, {11000, 7000}, "txtConfig");
    row("txtHelp", {u"+txtHelp"_s}, {8000, 1000}, "txtHelp");
    row("cmdHelp", {}, {11700, 300}, "cmdHelp");
    row("cmdMenu", {}, {11700, 1000}, "cmdMenu");
    row("Command4", {}, {12300, 5800}, "Command4");
    row("picMenu", {}, {3000, 1000}, "picMenu");
    row("lblMenu", {}, {600, 3480}, "lblMenu");
    row("lblMenu's underline", {}, {285 + 30 + 600, 120 + 30 + 3540}, "lblMenu");
    row("cmdGallery", {}, {11700, 1600}, "cmdGallery", "Complete Code Samples");
    row("txtAnswer", {u"-picMenu"_s, u"+picGallery"_s, u"+txtAnswer"_s}, {5000, 5000}, "txtAnswer");
    row("picGallery", {u"-picMenu"_s, u"+picGallery"_s}, {3000, 1000}, "picGallery");
    row("cmdViewGallereyCode", {u"-picMenu"_s, u"+picGallery"_s}, {9000, 700}, "cmdViewGallereyCode");
    row("cmdConfig", {}, {10100, 6300}, "cmdConfig");
    row("Picture1", {u"-picMenu"_s, u"+Picture1"_s}, {1000, 1000}, "Picture1");
    row("Frame1 beside its options", work, {6800, 5000}, "Frame1", "Code Snippets");
    row("Frame1's caption", work, {5700, 4400}, "Frame1", "Code Snippets");
    row("optSnip(0)", work, {5925, 4650}, "optSnip(0)");
    row("optSnip(1)", work, {5925, 5000}, "optSnip(1)");
    row("optSnip(2)", work, {5925, 5300}, "optSnip(2)");
    row("optSnip(3)", work, {5925, 5800}, "optSnip(3)");
    row("Command3", work, {7500, 4200}, "Command3", "Exercises and Extended Assignments");
    row("Command2", work, {5000, 3400}, "Command2");
    row("cmdRun", work, {4000, 6100}, "cmdRun");
    row("txtCode", work, {2000, 5000}, "txtCode", "Interactive Code Window");
    row("Label1", {}, {11600, 2350}, "Label1");
    row("Label2", work, {1000, 4150}, "Label2");
    row("the window's own surface", {}, {12600, 3000}, "");
}

void TestStandard::toolTipOnlyWhereGiven()
{
    QFETCH(QStringList, changes);
    QFETCH(QPoint, twips);
    QFETCH(QString, control);
    QFETCH(QString, tip);
    const Aim aim = aimAt(*m_window, changes, twips);
    QCOMPARE(aim.reaches, control);

    dropToolTip();
    const QString shown = requestToolTip(aim.point);
    dropToolTip();
    QVERIFY2(shown == tip,
             qPrintable(tip.isEmpty() ? u"no tip over %1, but \"%2\" showed"_s.arg(control, shown)
                                      : u"\"%1\" over %2, but \"%3\" showed"_s.arg(tip, control, shown)));
}

// The pointer moves from the frame, whose tip shows, onto an option inside it:
// the frame's tip goes rather than stay over the option.
void TestStandard::toolTipGoesOverControlWithout()
{
    setShown(*m_window, {u"-picMenu"_s});
    dropToolTip();
    QCOMPARE(requestToolTip(pixel(6800, 5000)), u"Code Snippets"_s);
    requestToolTip(pixel(5925, 4650));
    QTRY_VERIFY2(!QToolTip::isVisible(), "no tip shows over Lesson 1");
    dropToolTip();
}

// Qt asks for a tip by sending the widget under the resting pointer a tool-tip
// event; it is sent here as Qt sends it, without waiting for Qt's delay.
QString TestStandard::requestToolTip(QPoint point)
{
    QWidget *under = m_window->childAt(point);
    if (!under)
        under = m_window.get();
    QHelpEvent request(QEvent::ToolTip, under->mapFrom(m_window.get(), point), m_window->mapToGlobal(point));
    QApplication::sendEvent(under, &request);
    return shownToolTip();
}

// A double click is one Click and then a DblClick, which runs no code; only a
// command button raises Click for each of its two presses. A small window of
// one control of each type counts the Clicks that reach the handlers.
void TestStandard::doubleClickRaisesClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("clicks");

    QTest::newRow("picture box") << u"picBox"_s << 1;
    QTest::newRow("label") << u"lblCaption"_s << 1;
    QTest::newRow("option button") << u"optChoice"_s << 1;
    QTest::newRow("command button") << u"cmdButton"_s << 2;
}

void TestStandard::doubleClickRaisesClick()
{
    QFETCH(QString, control);
    QFETCH(int, clicks);

    host::FormDescription types{
        .name = u"frmTypes"_s, .caption = u"Types"_s, .clientWidth = 6000, .clientHeight = 3000};
    const auto add = [&types](const char *name, host::Type type, QRect twips, const char *container = "") {
        types.controls.append({.name = QString::fromLatin1(name),
                               .type = type,
                               .container = QString::fromLatin1(container),
                               .index = container[0] ? 0 : -1,
                               .left = twips.x(),
                               .top = twips.y(),
                               .width = twips.width(),
                               .height = twips.height(),
                               .caption = QString::fromLatin1(name)});
    };
    add("picBox", host::Type::PictureBox, {0, 0, 1500, 1500});
    add("lblCaption", host::Type::Label, {1800, 0, 1200, 300});
    add("fraGroup", host::Type::Frame, {3200, 0, 1500, 1500});
    add("optChoice", host::Type::OptionButton, {120, 300, 1200, 375}, "fraGroup");
    add("cmdButton", host::Type::CommandButton, {1800, 1800, 1200, 495});
    host::Form window(types, applicationTitle());
    QMap<QString, int> counted;
    for (const QString &name : {u"picBox"_s, u"lblCaption"_s, u"optChoice"_s, u"cmdButton"_s})
        window.bind(name, host::Event::Click, [&counted, name](qint16) { ++counted[name]; });
    window.start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *target = window.findChild<QWidget *>(control.startsWith(u"opt"_s) ? control + u"(0)"_s : control);
    QVERIFY(target);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       target->mapTo(&window, target->rect().center()));
    QVERIFY2(counted.value(control) == clicks,
             qPrintable(u"%1 Click(s) expected, %2 raised"_s.arg(clicks).arg(counted.value(control))));
    const int others = std::accumulate(counted.begin(), counted.end(), 0) - counted.value(control);
    QVERIFY2(others == 0, "the double click reaches no other control");
}

// The same rule in the tutorial: a double click on the gallery or on the link
// acts as one click, one on a button as two.
void TestStandard::doubleClickOnWindow_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QStringList>("shown"); // panels shown afterwards, of those the clicks toggle

    QTest::newRow("gallery shows the complete code")
        << QStringList{u"-picMenu"_s, u"+picGallery"_s} << QPoint(3000, 1000)
        << QStringList{u"picGallery"_s, u"txtAnswer"_s};
    QTest::newRow("gallery strip beside the start screen")
        << QStringList{u"+picGallery"_s} << QPoint(10500, 2000)
        << QStringList{u"picMenu"_s, u"picGallery"_s, u"txtAnswer"_s};
    QTest::newRow("link hides the start screen") << QStringList{} << QPoint(600, 3480) << QStringList{};
    QTest::newRow("Menu toggles twice") << QStringList{} << QPoint(11700, 1000) << QStringList{u"picMenu"_s};
    QTest::newRow("View Code toggles twice")
        << QStringList{u"-picMenu"_s, u"+picGallery"_s} << QPoint(9000, 700) << QStringList{u"picGallery"_s};
}

void TestStandard::doubleClickOnWindow()
{
    QFETCH(QStringList, changes);
    QFETCH(QPoint, twips);
    QFETCH(QStringList, shown);
    setShown(*m_window, changes);
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pixel(twips.x(), twips.y()));
    QStringList seen;
    for (const QString &name : {u"picMenu"_s, u"picGallery"_s, u"txtAnswer"_s})
        if (!widget(name)->isHidden())
            seen << name;
    QVERIFY2(seen == shown,
             qPrintable(u"shown afterwards: %1, expected %2"_s.arg(seen.join(u", "_s), shown.join(u", "_s))));
}

// The rule leaves a text box's own double click alone: it selects a word.
void TestStandard::doubleClickSelectsWordInTextBox()
{
    setShown(*m_window, {u"-picMenu"_s});
    auto *code = qobject_cast<QPlainTextEdit *>(widget(u"txtCode"_s));
    QVERIFY(code);
    QTest::keyClicks(code, u"first second"_s);
    const QRect word = code->cursorRect(QTextCursor(code->document()));
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       code->viewport()->mapTo(m_window.get(), word.center() + QPoint(8, 0)));
    QVERIFY2(code->textCursor().selectedText() == u"first"_s,
             qPrintable(u"the word is selected, not \"%1\""_s.arg(code->textCursor().selectedText())));
}

namespace {

// A style that, like some desktops' styles, puts pictures on a box's buttons.
class PicturedButtonsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void TestStandard::boxButtonsCarryNoPicture_data()
{
    QTest::addColumn<bool>("failing");
    QTest::addColumn<QMessageBox::Icon>("icon");

    QTest::newRow("the run's output") << false << QMessageBox::NoIcon;
    QTest::newRow("the error report") << true << QMessageBox::Critical;
}

// Whatever the style does with standard buttons, the run's box has no picture
// at all; the error report keeps its own icon but none on its button.
void TestStandard::boxButtonsCarryNoPicture()
{
    QFETCH(bool, failing);
    QFETCH(QMessageBox::Icon, icon);

    const QString standardStyle = QApplication::style()->name();
    QApplication::setStyle(new PicturedButtonsStyle(QStyleFactory::create(standardStyle)));
    const auto restore = qScopeGuard([&] { QApplication::setStyle(standardStyle); });

    if (failing)
        m_faults->failOn(u"MsgBox"_s, host::Operation::ShowMessage);
    BoxAnswerer answerer;
    setShown(*m_window, {u"-picMenu"_s});
    clickOn(*m_window, u"cmdRun"_s);
    QTRY_COMPARE(answerer.boxes.size(), 1);
    const ShownBox &box = answerer.boxes.first();
    QCOMPARE(box.icon, icon);
    QVERIFY2(box.okOnly, "the box has one button, OK");
    QVERIFY2(!box.buttonPicture, "OK carries no picture");
    if (failing) {
        const QString report
            = errorReportFaults(*m_window, answerer, u"MsgBox"_s, host::Operation::ShowMessage);
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }
}

QTEST_MAIN(TestStandard)
#include "tst_standard.moc"
