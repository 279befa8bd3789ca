// Choosing a lesson writes its snippet into the code window; "Process
// Commands" shows the canned output of the snippet chosen last.
#include "oracle.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QPlainTextEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using namespace support;
using host::Operation;

using oracle::outputs;
using oracle::snippets;

// Each slot works on the window that WindowTest provides, after init below has uncovered the work
// area. The slots reach the form's snippetIndex and handlers directly as well as through real
// clicks and keys, so an index the option buttons could never produce can also be tried.
class TestSnippets : public WindowTest
{
    Q_OBJECT

private slots:
    void init();

    void choiceWritesSnippet_data();
    void choiceWritesSnippet();
    void clickChoosesElement_data();
    void clickChoosesElement();
    void keyboardChooses();
    void runShowsOutputOfLastChoice_data();
    void runShowsOutputOfLastChoice();
    void runChangesNothing();
    void runIgnoresIndexOutsideTable_data();
    void runIgnoresIndexOutsideTable();
    void failureReachesReport_data();
    void failureReachesReport();

private:
    QPlainTextEdit *codeWindow() const { return m_window->findChild<QPlainTextEdit *>(u"txtCode"_s); }
    // It reads the text through the runtime's control, while codeWindow is the Qt widget itself;
    // the tests type through one and check through the other.
    QString code() const { return m_window->control(u"txtCode"_s).text(); }
};

void TestSnippets::init()
{
    WindowTest::init();
    // Keyboard focus works only in the active window, and keyboardChooses and the typed text both
    // rely on it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The start screen covers the work area; "Menu" uncovers it.
    clickOn(*m_window, u"cmdMenu"_s);
    // Every slot then starts with the four options and the code window reachable.
    QVERIFY(m_window->findChild<QWidget *>(u"picMenu"_s)->isHidden());
}

void TestSnippets::choiceWritesSnippet_data()
{
    QTest::addColumn<qint16>("index");
    QTest::addColumn<QString>("text"); // null: the code window keeps what it had
    // This is the index afterwards. The two rows outside the array expect 1, the index the form
    // holds before any choice: "before any choice" in runShowsOutputOfLastChoice_data shows
    // outputs[1].
    QTest::addColumn<qint16>("snippetIndex");
    // It is the snippet's length in characters, compared before the text so that a wrong length is
    // named on its own, for example 7 for Lesson 4.
    QTest::addColumn<int>("length");

    QTest::newRow("Lesson 1") << qint16(0) << snippets[0] << qint16(0) << 14;
    QTest::newRow("Lesson 2") << qint16(1) << snippets[1] << qint16(1) << 48;
    QTest::newRow("Lesson 3") << qint16(2) << snippets[2] << qint16(2) << 90;
    QTest::newRow("Lesson 4") << qint16(3) << snippets[3] << qint16(3) << 7;
    QTest::newRow("below the array") << qint16(-1) << QString() << qint16(1) << 0;
    QTest::newRow("above the array") << qint16(4) << QString() << qint16(1) << 0;
}

// The learner's own text is replaced whole, never added to.
void TestSnippets::choiceWritesSnippet()
{
    QFETCH(qint16, index);
    QFETCH(QString, text);
    QFETCH(qint16, snippetIndex);
    QFETCH(int, length);

    codeWindow()->setFocus();
    QTest::keyClicks(codeWindow(), u"my own code"_s);
    const QString typed = code();
    QCOMPARE(typed, u"my own code"_s);

    // The handler is called with the raw index, so -1 and 4 reach it without any option button.
    m_window->optSnip_Click(index);
    // The null rows check that an index outside 0 to 3 writes nothing and leaves the index at 1.
    if (text.isNull()) {
        QCOMPARE(code(), typed);
    } else {
        QCOMPARE(code().size(), length);
        QCOMPARE(code().toLatin1(), text.toLatin1());
        QVERIFY2(!code().endsWith(u"\r\n"_s), "no line end after the last line");
    }
    QCOMPARE(m_window->snippetIndex, snippetIndex);
}

// Places in twips in the client area; where two options overlap, the one with
// the higher index lies on top.
void TestSnippets::clickChoosesElement_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<int>("index");

    QTest::newRow("Lesson 1") << QPoint(5925, 4650) << 0;
    QTest::newRow("Lesson 1 and 2 overlap") << QPoint(5925, 4920) << 1;
    QTest::newRow("Lesson 2") << QPoint(5925, 5050) << 1;
    QTest::newRow("Lesson 2 and 3 overlap") << QPoint(5925, 5250) << 2;
    QTest::newRow("Lesson 3") << QPoint(5925, 5400) << 2;
    QTest::newRow("Lesson 3 and 4 overlap") << QPoint(5925, 5595) << 3;
    QTest::newRow("Lesson 4, right of its caption") << QPoint(6500, 5800) << 3;
}

void TestSnippets::clickChoosesElement()
{
    QFETCH(QPoint, twips);
    QFETCH(int, index);

    // Twips become client pixels, and the click goes where a real pointer would. In an overlap,
    // the control found there decides the choice.
    clickAt(*m_window, pixel(twips.x(), twips.y()));
    // Exactly one option must end up checked, the expected one, and the other three unchecked.
    for (int element = 0; element < 4; ++element) {
        auto *option = m_window->findChild<QRadioButton *>(u"optSnip(%1)"_s.arg(element));
        QVERIFY2(option->isChecked() == (element == index),
                 qPrintable(u"optSnip(%1) chosen: %2"_s.arg(element).arg(option->isChecked())));
    }
    QCOMPARE(m_window->snippetIndex, qint16(index));
    QCOMPARE(code(), snippets[index]);
}

// Space chooses the focused option; the arrow keys move the choice within the group.
void TestSnippets::keyboardChooses()
{
    auto *first = m_window->findChild<QRadioButton *>(u"optSnip(0)"_s);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Space);
    QCOMPARE(m_window->snippetIndex, qint16(0));
    QCOMPARE(code(), snippets[0]);

    // After Space, optSnip(0) has focus. Down moves both focus and the check to optSnip(1), which
    // must write its snippet like a click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"optSnip(1)"_s);
    QCOMPARE(m_window->snippetIndex, qint16(1));
    QCOMPARE(code(), snippets[1]);
}

void TestSnippets::runShowsOutputOfLastChoice_data()
{
    // These are option indices clicked in order; an empty list leaves the starting index 1.
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("edit"); // typed into the code window before the run
    QTest::addColumn<QString>("output");

    QTest::newRow("before any choice") << QList<int>{} << QString() << outputs[1];
    QTest::newRow("Lesson 1") << QList<int>{0} << QString() << outputs[0];
    QTest::newRow("Lesson 2") << QList<int>{1} << QString() << outputs[1];
    QTest::newRow("Lesson 3") << QList<int>{2} << QString() << outputs[2];
    QTest::newRow("Lesson 4") << QList<int>{3} << QString() << outputs[3];
    QTest::newRow("the last choice wins") << QList<int>{3, 0} << QString() << outputs[0];
    // The typed edit replaces the Lesson 3 snippet whole. The output is still outputs[2], because
    // the run goes by the last chosen index, not by the text in the code window.
    QTest::newRow("edits do not count")
        << QList<int>{2} << u"The value of num2 = \\( $num2 \\);"_s << outputs[2];
}

void TestSnippets::runShowsOutputOfLastChoice()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, edit);
    QFETCH(QString, output);

    for (const int index : choices)
        clickOn(*m_window, u"optSnip(%1)"_s.arg(index));
    if (!edit.isNull()) {
        codeWindow()->selectAll();
        QTest::keyClicks(codeWindow(), edit);
        QCOMPARE(code(), edit);
    }

    // The answerer is in place before the click so that it collects and closes each box the run
    // shows.
    BoxAnswerer answerer;
    clickOn(*m_window, u"cmdRun"_s);
    QCOMPARE(answerer.boxes.size(), 1);
    const ShownBox &box = answerer.boxes.first();
    QCOMPARE(box.text, output);
    QVERIFY2(box.title == u"Quorvel"_s,
             qPrintable(u"titled \"%1\", not the application title"_s.arg(box.title)));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QVERIFY2(box.okOnly, "a single OK button");
    QVERIFY(!m_window->ended());
}

void TestSnippets::runChangesNothing()
{
    clickOn(*m_window, u"optSnip(2)"_s);
    const QString before = code();
    // This holds each control's own visibility, to prove that a run shows and hides nothing.
    const QList<bool> shown = ownVisibility(*m_window);

    BoxAnswerer answerer;
    clickOn(*m_window, u"cmdRun"_s);
    clickOn(*m_window, u"cmdRun"_s);
    QCOMPARE(answerer.boxes.size(), 2);
    // Two runs in a row give the same text; the first run leaves no state behind that changes the
    // second.
    QCOMPARE(answerer.boxes[0].text, answerer.boxes[1].text);
    QCOMPARE(m_window->snippetIndex, qint16(2));
    QCOMPARE(code(), before);
    QCOMPARE(ownVisibility(*m_window), shown);
}

void TestSnippets::runIgnoresIndexOutsideTable_data()
{
    QTest::addColumn<qint16>("index");
    QTest::newRow("-1") << qint16(-1);
    QTest::newRow("4") << qint16(4);
    // These are the qint16 values just below and just above the table's indexes 0 to 3, and the
    // lowest one the type holds.
    QTest::newRow("most negative") << qint16(-32768);
}

void TestSnippets::runIgnoresIndexOutsideTable()
{
    QFETCH(qint16, index);
    m_window->snippetIndex = index;
    BoxAnswerer answerer;
    m_window->cmdRun_Click();
    // Any box the handler posts would appear here, before the check that none did.
    QCoreApplication::processEvents();
    QVERIFY2(answerer.boxes.isEmpty(), "no box for an index that names no snippet");
    QCOMPARE(m_window->snippetIndex, index);
}

// A failure goes to the standard error report, which names the control or
// the message box. The text is written before the index, so a failed write
// leaves the index at the snippet still in effect.
void TestSnippets::failureReachesReport_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("target");
    QTest::addColumn<Operation>("operation");

    QTest::newRow("writing the snippet") << u"optSnip(2)"_s << u"txtCode"_s << Operation::WriteText;
    QTest::newRow("showing the output, not the run's box")
        << u"cmdRun"_s << u"MsgBox"_s << Operation::ShowMessage;
}

void TestSnippets::failureReachesReport()
{
    QFETCH(QString, clicked);
    QFETCH(QString, target);
    QFETCH(Operation, operation);

    // The chosen operation on the target now fails, while everything else works as usual.
    m_faults->failOn(target, operation);
    BoxAnswerer answerer;
    clickOn(*m_window, clicked);
    // It returns an empty string when the report and the program's end match the failure, and
    // otherwise a description that the next line prints.
    const QString report = errorReportFaults(*m_window, answerer, target, operation);
    QVERIFY2(report.isEmpty(), qPrintable(report));
    QVERIFY(answerer.boxes.first().text.contains(target));
    // Both rows expect index 1: a failed write of snippet 2 stops before the index moves, and a
    // run never changes the index.
    QCOMPARE(m_window->snippetIndex, qint16(1));
    // The code window was empty before the click, and a failed write leaves it empty.
    QCOMPARE(code(), QString());
}

QTEST_MAIN(TestSnippets)
#include "tst_snippets.moc"
