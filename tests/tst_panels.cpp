// The four panels that a button shows and hides: the description ("Help"),
// the configuration text ("View Config"), the lesson ("View Lesson") and the
// video still ("View Help Video"). Their built-in content, their look, the
// toggle and its independence, and where clicks and keys land while they or
// the panels around them show.
#include "oracle.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QFile>
#include <QImage>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtEndian>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;
using namespace support;
using host::Operation;

namespace {

// The built-in texts line by line, without their CR LF. They are written out
// here rather than read from content/, so that a content file that drifts (an
// editor trimming trailing blanks, git turning CR LF into LF, a "fixed"
// misspelling) is caught.
const char *const descriptionLines[] = {
    "Description",
    "",
    "This tutorial demo addresses 4 learning styles.  ",
    "",
    "1.  Snippets: Interactive Samples - command practice",
    "2.  Gallery:  Case Studies - complete problem samples",
    "3.  Directed Discovery: Related exercises",
    "4.  Video Learning",
    "",
    "1.  Interactive Samples of useful commands",
    "User picks a topic and is presented with working sample code ",
    "snippets.",
    "User can modify code to see the effects on the output.",
    "",
    "2.  User selects from a collection of complete programs.  User is",
    "presented with a grapic view of a Quorvel problem. User can then",
    "view the complete code to create that object.  In addition, the",
    "snippet options allows the user to interact important sub blocks ",
    "of code from the complete program.",
    "",
    "3.  The View Lesson button, brings up a formal lesson.  This lesson ",
    "can",
    "include more detailed discussions, more samples and/or formal ",
    "lessons",
    "to experiment with in the code window.",
    "",
    "4.  Video clips may be used to explain various topics. ",
};

const char *const configurationLines[] = {
    "Topic",
    "Input/Output",
    "Lesson 1",
    "TEXT",
    "BEGIN_TEXT",
    "VARIBLE,codefile.pg,no",
    "VARIABLES,codefile.pg,yes",
    "VARIABLES,codefile.pg,no",
};

const char *const lessonLines[] = {
    "Exercise 1",
    "Display the value of $num2",
    "The value of num2 = \\($num2\\);",
    "",
    "",
    "Exercise 2",
    "The Output is all on one line. To display on two lines do the following.",
    "The symbol $BR is a line break. Replace",
    "The value of num1 = \\( $num1 \\);",
    "with",
    "The value of num1 = \\( $num1 \\); $BR",
    "",
    "",
    "Exercise 3",
    "Add a line break to all lines of code",
    "Exercise 4",
    "Display the sum of the num1 and num2",
    "Add the following block",
    "$num3 = $num1+$num2;",
    "BEGIN_TEXT",
    "The value of num1 + num2 = \\($num3\\); $BR",
    "END_TEXT",
};

template <std::size_t N> QStringList linesOf(const char *const (&lines)[N])
{
    QStringList result;
    for (const char *line : lines)
        result << QString::fromLatin1(line);
    return result;
}

// Every line, the last one included, ends with CR LF.
QString crlfText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u"\r\n"_s;
    return text;
}

// Names the first line where two CR LF texts part, so that a failure says
// what drifted rather than dumping both texts.
QString firstDifference(const QString &actual, const QString &expected)
{
    const QStringList got = actual.split(u"\r\n"_s);
    const QStringList want = expected.split(u"\r\n"_s);
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        if (got[i] != want[i])
            return u"line %1 reads \"%2\" (%3 characters), expected \"%4\" (%5 characters)"_s.arg(i + 1)
                .arg(got[i])
                .arg(got[i].size())
                .arg(want[i])
                .arg(want[i].size());
    return u"the text has %1 CR LF line ends, expected %2"_s.arg(got.size() - 1).arg(want.size() - 1);
}

// What one panel's button may change, and what it must leave alone: the own
// Visible of every control that some button shows or hides, the snippet
// chosen, the code window, and whether the program still runs.

struct Snapshot
{
    QStringList shown;
    qint16 snippetIndex = 0;
    QString code;
    bool ended = false;

    bool operator==(const Snapshot &) const = default;

    QString describe() const
    {
        return u"shown {%1}, snippetIndex %2, code \"%3\"%4"_s.arg(shown.join(u", "_s))
            .arg(snippetIndex)
            .arg(code.left(40))
            .arg(ended ? u", ended"_s : QString());
    }

    // A state is changed by "+name" (shown) and "-name" (hidden).
    Snapshot with(const QStringList &changes) const
    {
        Snapshot result = *this;
        for (const QString &change : changes) {
            const QString key = change.mid(1);
            if (change.startsWith(u'+') && !result.shown.contains(key))
                result.shown << key;
            if (change.startsWith(u'-'))
                result.shown.removeAll(key);
        }
        QStringList ordered;
        for (const QString &key : oracle::toggled)
            if (result.shown.contains(key))
                ordered << key;
        result.shown = ordered;
        return result;
    }
};

} // namespace

class TestPanels : public WindowTest
{
    Q_OBJECT

private slots:

    void builtInTexts_data();
    void builtInTexts();
    void textBoxLooks_data();
    void textBoxLooks();
    void videoStill();
    void clicksToggleOwnPanel_data();
    void clicksToggleOwnPanel();
    void coveredButtonsTakeNoClicks_data();
    void coveredButtonsTakeNoClicks();
    void keyboardReachesCoveredButtons_data();
    void keyboardReachesCoveredButtons();
    void panelsInFront_data();
    void panelsInFront();
    void configurationBottomRowCutOff();
    void typedTextSurvives_data();
    void typedTextSurvives();
    void failedReadLeavesPanel_data();
    void failedReadLeavesPanel();

private:
    QPoint centreOf(const QString &key) const
    {
        QWidget *own = widget(key);
        return own->mapTo(m_window.get(), own->rect().center());
    }
    Snapshot snapshot() const;
};

Snapshot TestPanels::snapshot() const
{
    Snapshot state;
    for (const QString &key : oracle::toggled)
        if (!widget(key)->isHidden())
            state.shown << key;
    state.snippetIndex = m_window->snippetIndex;
    state.code = m_window->control(u"txtCode"_s).text();
    state.ended = m_window->ended();
    return state;
}

void TestPanels::builtInTexts_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("size");

    QTest::newRow("description") << u"txtHelp"_s << u":/description.txt"_s << linesOf(descriptionLines)
                                 << 968;
    QTest::newRow("configuration") << u"txtConfig"_s << u":/configuration.txt"_s
                                   << linesOf(configurationLines) << 126;
    QTest::newRow("lesson") << u"txtLesson"_s << u":/lesson.txt"_s << linesOf(lessonLines) << 498;
}

// The text box holds the text byte for byte, and so does the embedded file:
// a file with bare LF line ends would read the same through the text box.
void TestPanels::builtInTexts()
{
    QFETCH(QString, panel);
    QFETCH(QString, resource);
    QFETCH(QStringList, lines);
    QFETCH(int, size);
    const QString expected = crlfText(lines);
    QCOMPARE(expected.size(), size);

    const QString text = m_window->control(panel).text();
    QVERIFY2(text == expected, qPrintable(firstDifference(text, expected)));
    QCOMPARE(text.size(), size);

    QFile file(resource);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(u"%1 is embedded"_s.arg(resource)));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes == expected.toLatin1(),
             qPrintable(u"embedded file: "_s + firstDifference(QString::fromLatin1(bytes), expected)));
}

void TestPanels::textBoxLooks_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<Qt::ScrollBarPolicy>("vertical");
    QTest::addColumn<bool>("wraps"); // some line of the built-in text is wider than the box

    QTest::newRow("description") << u"txtHelp"_s << Qt::ScrollBarAlwaysOff << true;
    QTest::newRow("configuration") << u"txtConfig"_s << Qt::ScrollBarAlwaysOff << false;
    QTest::newRow("lesson") << u"txtLesson"_s << Qt::ScrollBarAlwaysOn << true;
}

void TestPanels::textBoxLooks()
{
    QFETCH(QString, panel);
    QFETCH(Qt::ScrollBarPolicy, vertical);
    QFETCH(bool, wraps);

    auto *box = qobject_cast<QPlainTextEdit *>(widget(panel));
    QVERIFY2(box, "a multi-line text box");
    QVERIFY2(!box->isReadOnly(), "the learner may edit it");
    QCOMPARE(box->verticalScrollBarPolicy(), vertical);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    // Lines wider than the box break after a blank, never inside a word.
    m_window->control(panel).setVisible(host::True);
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(box->document()->documentLayout());
    QVERIFY(layout);
    int breaks = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        const QTextLayout *lines = block.layout();
        for (int i = 0; i + 1 < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const QChar last = block.text().at(line.textStart() + line.textLength() - 1);
            QVERIFY2(last == u' ',
                     qPrintable(u"\"%1\" breaks inside a word"_s.arg(
                         block.text().left(line.textStart() + line.textLength() + 1))));
            ++breaks;
        }
    }
    if (wraps)
        QVERIFY2(breaks > 0, "its longest lines wrap");

    if (vertical == Qt::ScrollBarAlwaysOn)
        QVERIFY2(box->verticalScrollBar()->maximum() > 0,
                 "the scroll bar reaches what the box cannot show at once");
}

// A 24-bit uncompressed bitmap that the video panel shows at its own size,
// filling the box inside its 2-pixel border.
void TestPanels::videoStill()
{
    QFile file(u":/video_still.bmp"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 199022);
    const auto field32 = [&bytes](int at) { return qFromLittleEndian<qint32>(bytes.constData() + at); };
    const auto field16 = [&bytes](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(field32(2), 199022); // the file's size, as its header states it
    QCOMPARE(field32(10), 54); // the pixels follow the two headers
    QCOMPARE(field32(14), 40); // an information header that every reader knows
    QCOMPARE(field32(18), 278);
    QCOMPARE(std::abs(field32(22)), 238);
    QCOMPARE(field16(26), quint16(1));
    QCOMPARE(field16(28), quint16(24));
    QCOMPARE(field32(30), 0); // no compression
    const QImage picture = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(278, 238));

    QWidget *video = widget(u"Picture1"_s);
    QCOMPARE(video->size(), QSize(282, 242));
    QCOMPARE(video->size() * 15, QSize(4230, 3630));

    setShown(*m_window, {u"-picMenu"_s});
    m_window->Command2_Click();
    const QImage seen = m_window->grab(video->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(seen.size(), QSize(282, 242));
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (seen.pixel(x + 2, y + 2) != picture.pixel(x, y) && !differing++)
                first = {x, y};
    QVERIFY2(differing == 0,
             qPrintable(u"%1 pixels of the box's inner area differ from the picture, the first at (%2, %3)"_s
                            .arg(differing)
                            .arg(first.x())
                            .arg(first.y())));
    for (const QPoint corner : {QPoint(0, 0), QPoint(277, 0), QPoint(0, 237), QPoint(277, 237)})
        QCOMPARE(seen.pixel(corner + QPoint(2, 2)), picture.pixel(corner));
}

// A row of n clicks is checked after every click, so it covers every count up
// to n: the panel shows exactly after an odd number, and nothing else moves.
void TestPanels::clicksToggleOwnPanel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("changes"); // made before the clicks
    QTest::addColumn<int>("snippet"); // chosen before the clicks, or -1
    QTest::addColumn<QPoint>("twips"); // where to click; null: the button's centre
    QTest::addColumn<int>("clicks");

    const QStringList hidden{u"-picMenu"_s};
    // "View Config" peeks out to the right of the start screen.
    const QPoint configStrip(10110, 6360);
    const auto row = [](const char *name, const char *button, const char *panel, const QStringList &changes,
                        int snippet, QPoint twips, int clicks) {
        QTest::newRow(name) << QString::fromLatin1(button) << QString::fromLatin1(panel) << changes << snippet
                            << twips << clicks;
    };
    row("Help once, start screen up", "cmdHelp", "txtHelp", {}, -1, {}, 1);
    row("Help x4, start screen up", "cmdHelp", "txtHelp", {}, -1, {}, 4);
    row("Help x3, start screen hidden", "cmdHelp", "txtHelp", hidden, -1, {}, 3);
    row("Help x2, every other panel shown", "cmdHelp", "txtHelp",
        {u"+txtLesson"_s, u"+txtConfig"_s, u"+Picture1"_s, u"+picGallery"_s, u"+txtAnswer"_s}, 2, {}, 2);
    row("View Config x3, start screen up", "cmdConfig", "txtConfig", {}, -1, configStrip, 3);
    row("View Config x4, start screen hidden", "cmdConfig", "txtConfig", hidden, -1, {}, 4);
    row("View Config x3, other panels shown", "cmdConfig", "txtConfig",
        {u"+txtLesson"_s, u"+txtHelp"_s, u"+Picture1"_s, u"+picGallery"_s}, 3, configStrip, 3);
    row("View Lesson once", "Command3", "txtLesson", hidden, -1, {}, 1);
    row("View Lesson x4", "Command3", "txtLesson", hidden, -1, {}, 4);
    row("View Lesson x3, other panels shown", "Command3", "txtLesson",
        {u"-picMenu"_s, u"+txtHelp"_s, u"+txtConfig"_s, u"+Picture1"_s, u"+picGallery"_s}, 0, {}, 3);
    row("View Help Video x2", "Command2", "Picture1", hidden, -1, {}, 2);
    row("View Help Video x3", "Command2", "Picture1", hidden, -1, {}, 3);
    row("View Help Video x3 below the gallery, other panels shown", "Command2", "Picture1",
        {u"-picMenu"_s, u"+txtHelp"_s, u"+txtConfig"_s, u"+txtLesson"_s, u"+picGallery"_s}, 1, {}, 3);
}

void TestPanels::clicksToggleOwnPanel()
{
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QFETCH(QStringList, changes);
    QFETCH(int, snippet);
    QFETCH(QPoint, twips);
    QFETCH(int, clicks);

    setShown(*m_window, changes);
    if (snippet >= 0)
        m_window->optSnip_Click(qint16(snippet));
    const QPoint point = twips.isNull() ? centreOf(button) : pixel(twips.x(), twips.y());
    QVERIFY2(controlAt(*m_window, point) == button,
             qPrintable(u"a click there reaches %1, not %2"_s.arg(controlAt(*m_window, point), button)));

    const Snapshot before = snapshot();
    QVERIFY(!before.shown.contains(panel));
    for (int n = 1; n <= clicks; ++n) {
        clickAt(*m_window, point);
        const Snapshot expected = before.with({(n % 2 ? u"+"_s : u"-"_s) + panel});
        const Snapshot now = snapshot();
        QVERIFY2(now == expected,
                 qPrintable(
                     u"after %1 clicks: %2; expected %3"_s.arg(n).arg(now.describe(), expected.describe())));
    }
}

// With the complete code up, the gallery and its code lie over the buttons: a
// click at a button's place reaches the panel in front, and the button's own
// panel stays as it was.
void TestPanels::coveredButtonsTakeNoClicks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QStringList>("effect"); // of the click on the control in front

    QTest::newRow("View Lesson") << u"Command3"_s << QPoint(7500, 4200) << u"txtAnswer"_s << QStringList{};
    QTest::newRow("View Help Video's lower part")
        << u"Command2"_s << QPoint(5400, 3500) << u"txtAnswer"_s << QStringList{};
    QTest::newRow("View Help Video's top, under the gallery")
        << u"Command2"_s << QPoint(5400, 3300) << u"picGallery"_s << QStringList{u"-txtAnswer"_s};
    QTest::newRow("View Config") << u"cmdConfig"_s << QPoint(9600, 6360) << u"txtAnswer"_s << QStringList{};
    QTest::newRow("View Config's right end")
        << u"cmdConfig"_s << QPoint(10110, 6360) << u"txtAnswer"_s << QStringList{};
}

void TestPanels::coveredButtonsTakeNoClicks()
{
    QFETCH(QString, button);
    QFETCH(QPoint, twips);
    QFETCH(QString, front);
    QFETCH(QStringList, effect);

    clickOn(*m_window, u"cmdMenu"_s);
    clickOn(*m_window, u"cmdGallery"_s);
    clickOn(*m_window, u"cmdViewGallereyCode"_s);
    const Snapshot before = snapshot();
    QCOMPARE(before.shown, (QStringList{u"picGallery"_s, u"txtAnswer"_s}));

    const QPoint point = pixel(twips.x(), twips.y());
    QVERIFY2(widget(button)->geometry().contains(point), "the place lies on the button");
    QCOMPARE(controlAt(*m_window, point), front);
    clickAt(*m_window, point);
    const Snapshot expected = before.with(effect);
    QVERIFY2(
        snapshot() == expected,
        qPrintable(u"after the click: %1; expected %2"_s.arg(snapshot().describe(), expected.describe())));
}

// Covered buttons still take the focus in tab order, and Space on the focused
// button runs its click.
void TestPanels::keyboardReachesCoveredButtons_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("walk"); // the focus from the code window on, by Tab
    QTest::addColumn<QString>("panel");

    const QStringList completeCode{u"-picMenu"_s, u"+picGallery"_s, u"+txtAnswer"_s};
    QTest::newRow("View Help Video under the complete code")
        << completeCode << QStringList{u"txtCode"_s, u"cmdRun"_s, u"Command2"_s} << u"Picture1"_s;
    QTest::newRow("View Lesson under the complete code")
        << completeCode << QStringList{u"txtCode"_s, u"cmdRun"_s, u"Command2"_s, u"Command3"_s}
        << u"txtLesson"_s;
    QTest::newRow("View Config under the complete code")
        << completeCode << QStringList{u"txtCode"_s,  u"cmdRun"_s,  u"Command2"_s,   u"Command3"_s,
                                       u"Command4"_s, u"cmdMenu"_s, u"optSnip(0)"_s, u"cmdConfig"_s}
        << u"txtConfig"_s;
    QTest::newRow("View Help Video under the start screen")
        << QStringList{} << QStringList{u"txtCode"_s, u"cmdRun"_s, u"Command2"_s} << u"Picture1"_s;
    QTest::newRow("View Lesson under the start screen")
        << QStringList{} << QStringList{u"txtCode"_s, u"cmdRun"_s, u"Command2"_s, u"Command3"_s}
        << u"txtLesson"_s;
}

void TestPanels::keyboardReachesCoveredButtons()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, walk);
    QFETCH(QString, panel);

    setShown(*m_window, changes);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const QString button = walk.last();
    QVERIFY2(controlAt(*m_window, centreOf(button)) != button, "the button is covered");

    widget(u"txtCode"_s)->setFocus();
    QStringList seen{QApplication::focusWidget()->objectName()};
    while (seen.size() < walk.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, walk);

    const Snapshot before = snapshot();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const Snapshot expected = before.with({u"+"_s + panel});
    QVERIFY2(snapshot() == expected,
             qPrintable(u"after Space: %1; expected %2"_s.arg(snapshot().describe(), expected.describe())));
}

// The three text panels lie above everything they overlap; the video panel
// lies beneath the start screen and the gallery. A real click is checked for
// what it does as well as where it lands.
void TestPanels::panelsInFront_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QStringList>("effect");
    QTest::addColumn<bool>("ends");

    const auto row = [](const char *name, const QStringList &changes, QPoint twips, const char *front,
                        const QStringList &effect, bool ends) {
        QTest::newRow(name) << changes << twips << QString::fromLatin1(front) << effect << ends;
    };
    const QStringList lesson{u"+txtLesson"_s};
    const QStringList overGallery{u"-picMenu"_s, u"+picGallery"_s, u"+txtHelp"_s};
    row("lesson panel over Exit's left end", lesson, {11900, 5800}, "txtLesson", {}, false);
    row("Exit's uncovered part beside the lesson panel", lesson, {12500, 5800}, "Command4", {}, true);
    row("lesson panel over the start screen", lesson, {8000, 5000}, "txtLesson", {}, false);
    row("lesson panel over the complete code",
        {u"-picMenu"_s, u"+picGallery"_s, u"+txtAnswer"_s, u"+txtLesson"_s}, {8000, 5000}, "txtLesson", {},
        false);
    row("description over the start screen", {u"+txtHelp"_s}, {8000, 1000}, "txtHelp", {}, false);
    row("description over View Code", overGallery, {9000, 700}, "txtHelp", {}, false);
    row("gallery beside the description", overGallery, {3000, 1000}, "picGallery", {u"+txtAnswer"_s}, false);
    row("configuration over the complete code",
        {u"-picMenu"_s, u"+picGallery"_s, u"+txtAnswer"_s, u"+txtConfig"_s}, {10500, 7000}, "txtConfig", {},
        false);
    row("video strip beside the start screen", {u"+Picture1"_s}, {200, 1000}, "Picture1", {}, false);
    row("start screen over the video", {u"+Picture1"_s}, {1000, 1000}, "picMenu", {}, false);
    row("video with nothing over it", {u"-picMenu"_s, u"+Picture1"_s}, {2000, 2000}, "Picture1", {}, false);
    row("gallery over the video", {u"-picMenu"_s, u"+Picture1"_s, u"+picGallery"_s}, {2000, 2000},
        "picGallery", {u"+txtAnswer"_s}, false);
}

void TestPanels::panelsInFront()
{
    QFETCH(QStringList, changes);
    QFETCH(QPoint, twips);
    QFETCH(QString, front);
    QFETCH(QStringList, effect);
    QFETCH(bool, ends);

    const Aim aim = aimAt(*m_window, changes, twips);
    QCOMPARE(aim.reaches, front);
    const Snapshot before = snapshot();
    clickAt(*m_window, aim.point);
    Snapshot expected = before.with(effect);
    expected.ended = ends;
    QVERIFY2(
        snapshot() == expected,
        qPrintable(u"after the click: %1; expected %2"_s.arg(snapshot().describe(), expected.describe())));
    if (ends)
        QCOMPARE(m_window->exitStatus(), 0);
}

// The configuration panel reaches 15 twips past the client area's bottom
// edge (6075 + 1770 = 7845 against 7830), so its bottom border row is cut off.
void TestPanels::configurationBottomRowCutOff()
{
    m_window->cmdConfig_Click();
    const QRect box = widget(u"txtConfig"_s)->geometry();
    QCOMPARE(m_window->height(), 522);
    QCOMPARE(box.bottom(), m_window->height());
    QCOMPARE((box.y() + box.height()) * 15, 7845);
    QCOMPARE(controlAt(*m_window, {box.center().x(), m_window->height() - 1}), u"txtConfig"_s);
}

void TestPanels::typedTextSurvives_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");

    QTest::newRow("description") << u"cmdHelp"_s << u"txtHelp"_s;
    QTest::newRow("configuration") << u"cmdConfig"_s << u"txtConfig"_s;
    QTest::newRow("lesson") << u"Command3"_s << u"txtLesson"_s;
}

// Typing goes in after the text's final CR LF, on the empty last line, and
// stays through hiding and showing; only a new start brings the built-in
// text back.
void TestPanels::typedTextSurvives()
{
    QFETCH(QString, button);
    QFETCH(QString, panel);

    setShown(*m_window, {u"-picMenu"_s});
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const QString builtIn = m_window->control(panel).text();
    clickOn(*m_window, button);
    QVERIFY(!widget(panel)->isHidden());

    QWidget *box = widget(panel);
    box->setFocus();
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, u"x = 5;"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, u"done"_s);
    const QString typed = builtIn + u"x = 5;\r\ndone"_s;
    QVERIFY2(m_window->control(panel).text() == typed,
             qPrintable(firstDifference(m_window->control(panel).text(), typed)));

    clickOn(*m_window, button);
    QVERIFY(widget(panel)->isHidden());
    clickOn(*m_window, button);
    QVERIFY(!widget(panel)->isHidden());
    QVERIFY2(m_window->control(panel).text() == typed,
             qPrintable(firstDifference(m_window->control(panel).text(), typed)));

    FrmHelp fresh;
    QCOMPARE(fresh.control(panel).text(), builtIn);
}

// Reading Visible fails: the standard error report shows, the program ends
// with status 1, and nothing is written to the panel.
void TestPanels::failedReadLeavesPanel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("shown");

    QTest::newRow("Help, description hidden") << u"cmdHelp"_s << u"txtHelp"_s << false;
    QTest::newRow("View Config, configuration shown") << u"cmdConfig"_s << u"txtConfig"_s << true;
    QTest::newRow("View Lesson, lesson hidden") << u"Command3"_s << u"txtLesson"_s << false;
    QTest::newRow("View Help Video, video shown") << u"Command2"_s << u"Picture1"_s << true;
}

void TestPanels::failedReadLeavesPanel()
{
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QFETCH(bool, shown);

    setShown(*m_window, {u"-picMenu"_s, (shown ? u"+"_s : u"-"_s) + panel});
    m_faults->failOn(panel, Operation::ReadVisible);
    const Snapshot before = snapshot();
    BoxAnswerer answerer;
    clickOn(*m_window, button);

    const QString report = errorReportFaults(*m_window, answerer, panel, Operation::ReadVisible);
    QVERIFY2(report.isEmpty(), qPrintable(report));

    Snapshot expected = before;
    expected.ended = true;
    QVERIFY2(
        snapshot() == expected,
        qPrintable(u"after the failure: %1; expected %2"_s.arg(snapshot().describe(), expected.describe())));
}

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
