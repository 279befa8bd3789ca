// The learner's own editing in the five text boxes: paste from the clipboard
// or the X selection, drop, the context menu, undo and redo. Whatever is
// offered, the program keeps running, and a box takes only text, as plain
// text, with its own line breaks, and shows where the pasted text ends.
#include "oracle.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QUrl>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace support;

namespace {

const QStringList textBoxes = oracle::keysOf(oracle::Kind::TextBox);

// What the clipboard or a drag carries, built afresh for each use since the
// clipboard and a drop both take ownership.
enum class Offer { Nothing, Picture, File, PlainLf, PlainCrLf, Html, HtmlAndText };

QMimeData *offered(Offer offer)
{
    auto *data = new QMimeData;
    switch (offer) {
    case Offer::Nothing: break;
    case Offer::Picture:
        data->setData(u"image/bmp"_s, QByteArray("BM\x3a\0\0\0", 6));
        data->setData(u"application/octet-stream"_s, QByteArray(64, '\x7f'));
        break;
    case Offer::File: data->setUrls({QUrl::fromLocalFile(u"/tmp/problem.pg"_s)}); break;
    case Offer::PlainLf: data->setText(u"one\ntwo"_s); break;
    case Offer::PlainCrLf: data->setText(u"one\r\ntwo\r\n"_s); break;
    case Offer::Html: data->setHtml(u"<p>one</p><p><b>two</b> &amp; <i>three</i></p>"_s); break;
    case Offer::HtmlAndText:
        data->setHtml(u"<b>rich</b>"_s);
        data->setText(u"plain"_s);
        break;
    }
    return data;
}

// The ways in for an offer; each lands at the caret, the pointer's ways by
// aiming there.
enum class Way { CtrlV, ShiftInsert, ContextMenu, MiddleClick, Drop };

const struct
{
    const char *name;
    Way way;
} ways[] = {{"Ctrl+V", Way::CtrlV},
            {"Shift+Insert", Way::ShiftInsert},
            {"context menu", Way::ContextMenu},
            {"middle click", Way::MiddleClick},
            {"drop", Way::Drop}};

// Only an X display has a selection for the middle click to paste; the
// offscreen platform has none.
bool needsSelection(Way way)
{
    return way == Way::MiddleClick && !QGuiApplication::clipboard()->supportsSelection();
}

// Opens the box's context menu with a real right click and clicks the named
// entry as soon as the menu shows; a disabled entry closes the menu instead.
class MenuChooser : public QObject
{
public:
    explicit MenuChooser(QString entry)
        : m_entry(std::move(entry))
    {
        qApp->installEventFilter(this);
    }
    ~MenuChooser() override { qApp->removeEventFilter(this); }

    bool shown = false;
    bool enabled = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *menu = qobject_cast<QMenu *>(watched); menu && event->type() == QEvent::Show && !shown) {
            shown = true;
            QMetaObject::invokeMethod(
                menu, [this, menu] { choose(menu); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void choose(QMenu *menu)
    {
        QAction *action = menu->findChild<QAction *>(m_entry);
        enabled = action && action->isEnabled();
        if (enabled)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
    }

    QString m_entry;
};

} // namespace

class TestEditing : public WindowTest
{
    Q_OBJECT

private slots:
    void offerIsInsertedAsText_data();
    void offerIsInsertedAsText();
    void contextMenuPaste_data();
    void contextMenuPaste();
    void pastedTextComesIntoView_data();
    void pastedTextComesIntoView();
    void undoStopsAtHandlersWrite_data();
    void undoStopsAtHandlersWrite();
    void undoKeepsBuiltInText_data();
    void undoKeepsBuiltInText();
    void largeInput_data();
    void largeInput();
    void composedInput();

private:
    QPlainTextEdit *box(const QString &key) const { return m_window->findChild<QPlainTextEdit *>(key); }
    QString text(const QString &key) const { return m_window->control(key).text(); }
    void showAndFocus(const QString &key);
    void startOwnText(const QString &key);
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void paste(const QString &key, Way way, QMimeData *data);
    void drop(const QString &key, QMimeData *data);
    void chooseFromMenu(const QString &key, const QString &entry, bool *enabled = nullptr);
};

// Shows the box with the buttons that the learner would press, takes the
// start screen away from in front of it, and clicks into it.
void TestEditing::showAndFocus(const QString &key)
{
    if (!widget(u"picMenu"_s)->isHidden())
        clickOn(*m_window, u"cmdMenu"_s);
    const QHash<QString, QStringList> buttons{{u"txtHelp"_s, {u"cmdHelp"_s}},
                                              {u"txtConfig"_s, {u"cmdConfig"_s}},
                                              {u"txtLesson"_s, {u"Command3"_s}},
                                              {u"txtAnswer"_s, {u"cmdGallery"_s, u"cmdViewGallereyCode"_s}}};
    for (const QString &button : buttons.value(key))
        clickOn(*m_window, button);
    // A bare X server, with no window manager, activates no window by itself.
    if (!m_window->isActiveWindow()) {
        m_window->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(m_window.get()), "the window should become active");
    }
    QPlainTextEdit *edit = box(key);
    QVERIFY2(edit && !edit->isHidden(), qPrintable(key + u" should show"_s));
    const QPoint centre = edit->mapTo(m_window.get(), edit->rect().center());
    QVERIFY2(controlAt(*m_window, centre) == key,
             qPrintable(u"a click at the centre of %1 reaches %2"_s.arg(key, controlAt(*m_window, centre))));
    clickAt(*m_window, centre);
    QVERIFY2(QApplication::focusWidget() == edit,
             qPrintable(key + u" should have the focus after a click"_s));
}

// Replaces what the box holds with the learner's own word, caret at its end.
void TestEditing::startOwnText(const QString &key)
{
    showAndFocus(key);
    if (QTest::currentTestFailed())
        return;
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    QVERIFY2(text(key).isEmpty(), qPrintable(key + u" should be empty after Ctrl+A, Delete"_s));
    QTest::keyClicks(QApplication::focusWidget(), u"before"_s);
    QCOMPARE(text(key), u"before"_s);
}

// A key as the window system delivers it, to whichever control has the focus.
void TestEditing::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window->windowHandle(), Qt::Key(key), modifiers);
}

// Offers the data and pastes it into the box at its caret, the chosen way.
void TestEditing::paste(const QString &key, Way way, QMimeData *data)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (way) {
    case Way::CtrlV:
        clipboard->setMimeData(data);
        press(Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        clipboard->setMimeData(data);
        press(Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::ContextMenu:
        clipboard->setMimeData(data);
        chooseFromMenu(key, u"edit-paste"_s);
        break;
    case Way::MiddleClick: {
        clipboard->setMimeData(data, QClipboard::Selection);
        QPlainTextEdit *edit = box(key);
        const QPoint at = edit->viewport()->mapTo(m_window.get(), edit->cursorRect().center());
        QTest::mouseClick(m_window->windowHandle(), Qt::MiddleButton, Qt::NoModifier, at);
        break;
    }
    case Way::Drop: drop(key, data); break;
    }
}

// A drag that enters the box and is let go at its caret, as the window system
// hands it to the box's surface.
void TestEditing::drop(const QString &key, QMimeData *data)
{
    QPlainTextEdit *edit = box(key);
    QWidget *surface = edit->viewport();
    const QPointF at = edit->cursorRect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &enter);
    if (enter.isAccepted()) {
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QDropEvent release(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &release);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(surface, &leave);
    }
    delete data;
}

// A right click at the caret opens the box's context menu, where the entry is
// clicked if it is enabled.
void TestEditing::chooseFromMenu(const QString &key, const QString &entry, bool *enabled)
{
    QPlainTextEdit *edit = box(key);
    MenuChooser chooser(entry);
    const QPoint at = edit->viewport()->mapTo(m_window.get(), edit->cursorRect().center());
    QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    QTRY_VERIFY2(chooser.shown, "a right click in the box should open its context menu");
    QTRY_VERIFY2(!QApplication::activePopupWidget(), "the menu should close");
    if (enabled)
        *enabled = chooser.enabled;
    // On a desktop the window is active again once its menu closes; the
    // offscreen platform leaves that to the application.
    m_window->activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(m_window.get()), "the window should be active again");
}

// Whether any of the box's text carries a format of its own, as pasted rich
// text would.
static bool formatted(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (!fragment.fragment().charFormat().properties().isEmpty())
                return true;
    return false;
}

void TestEditing::offerIsInsertedAsText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("inserted"); // as Text reads it

    const QString fileText = QUrl::fromLocalFile(u"/tmp/problem.pg"_s).toString();
    const struct
    {
        const char *name;
        Offer offer;
        QString inserted;
    } offers[] = {
        {"no data", Offer::Nothing, {}},
        {"a picture", Offer::Picture, {}},
        {"a file", Offer::File, fileText},
        {"text with LF", Offer::PlainLf, u"one\r\ntwo"_s},
        {"text with CR LF", Offer::PlainCrLf, u"one\r\ntwo\r\n"_s},
        // As in Qt's own plain text box, rich text alone is refused.
        {"HTML", Offer::Html, {}},
        {"HTML beside text", Offer::HtmlAndText, u"plain"_s},
    };
    // The context menu's Paste has a test of its own, as it is offered only
    // when there is text to paste.
    for (const QString &key : textBoxes)
        for (const auto &offer : offers)
            for (const auto &way : ways)
                if (way.way != Way::ContextMenu)
                    QTest::addRow("%s, %s, %s", qPrintable(key), offer.name, way.name)
                        << key << offer.offer << way.way << offer.inserted;
}

void TestEditing::offerIsInsertedAsText()
{
    QFETCH(QString, key);
    QFETCH(Offer, offer);
    QFETCH(Way, way);
    QFETCH(QString, inserted);

    if (needsSelection(way))
        QSKIP("no X selection to paste with a middle click on this platform; tst_editing_x runs this on an X "
              "server");
    startOwnText(key);
    if (QTest::currentTestFailed())
        return;
    paste(key, way, offered(offer));
    QVERIFY2(!m_window->ended(), "the program should keep running");
    QVERIFY2(QApplication::focusWidget() == box(key), qPrintable(key + u" should keep the focus"_s));
    QCOMPARE(text(key), u"before"_s + inserted);
    QVERIFY2(!formatted(box(key)->document()),
             "the box should hold plain text, without the offer's formatting");
}

void TestEditing::contextMenuPaste_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected");

    for (const QString &key : textBoxes) {
        QTest::addRow("%s, no data", qPrintable(key)) << key << Offer::Nothing << false << u"before"_s;
        QTest::addRow("%s, a picture", qPrintable(key)) << key << Offer::Picture << false << u"before"_s;
        QTest::addRow("%s, text with LF", qPrintable(key))
            << key << Offer::PlainLf << true << u"beforeone\r\ntwo"_s;
        QTest::addRow("%s, HTML", qPrintable(key)) << key << Offer::Html << false << u"before"_s;
        QTest::addRow("%s, HTML beside text", qPrintable(key))
            << key << Offer::HtmlAndText << true << u"beforeplain"_s;
    }
}

// The menu's Paste is offered only when there is text to paste, and pastes
// as the keys do.
void TestEditing::contextMenuPaste()
{
    QFETCH(QString, key);
    QFETCH(Offer, offer);
    QFETCH(bool, enabled);
    QFETCH(QString, expected);

    startOwnText(key);
    if (QTest::currentTestFailed())
        return;
    QGuiApplication::clipboard()->setMimeData(offered(offer));
    bool offered = false;
    chooseFromMenu(key, u"edit-paste"_s, &offered);
    QVERIFY2(offered == enabled, enabled ? "Paste should be offered" : "Paste should be disabled");
    QVERIFY2(!m_window->ended(), "the program should keep running");
    QCOMPARE(text(key), expected);
}

void TestEditing::pastedTextComesIntoView_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Way>("way");

    // The boxes whose text reaches below their lower edge; txtLesson alone
    // has a scroll bar.
    for (const QString &key : {u"txtHelp"_s, u"txtConfig"_s, u"txtAnswer"_s, u"txtLesson"_s})
        for (const auto &way : ways)
            QTest::addRow("%s, %s", qPrintable(key), way.name) << key << way.way;
}

// With the caret on the box's last visible line, ten pasted lines push it
// below the lower edge: the box follows it, whichever way the text came in.
void TestEditing::pastedTextComesIntoView()
{
    QFETCH(QString, key);
    QFETCH(Way, way);

    if (needsSelection(way))
        QSKIP("no X selection to paste with a middle click on this platform; tst_editing_x runs this on an X "
              "server");
    showAndFocus(key);
    if (QTest::currentTestFailed())
        return;
    QPlainTextEdit *edit = box(key);
    const QRect visible = edit->viewport()->rect();
    QTextCursor end = edit->textCursor();
    end.movePosition(QTextCursor::End);
    QVERIFY2(!visible.contains(edit->cursorRect(end)),
             qPrintable(key + u"'s text should reach below its lower edge"_s));

    // The lowest line that shows whole: a line cut by the lower edge sends
    // the search up to the one above it.
    QRect line;
    for (int y = visible.bottom(); y >= visible.top(); y = std::min(y, line.top()) - 1) {
        line = edit->cursorRect(edit->cursorForPosition(QPoint(visible.left(), y)));
        if (visible.contains(line))
            break;
    }
    QVERIFY2(visible.contains(line), qPrintable(key + u" should show one whole line"_s));
    clickAt(*m_window, edit->viewport()->mapTo(m_window.get(), line.center()));
    press(Qt::Key_End);
    const QRect caret = edit->cursorRect();
    QVERIFY2(caret.top() == line.top() && visible.contains(caret),
             qPrintable(key + u"'s caret should be at the end of its last visible line"_s));

    QStringList lines;
    for (int number = 1; number <= 10; ++number)
        lines << u"pasted line %1"_s.arg(number);
    auto *data = new QMimeData;
    data->setText(lines.join(u"\r\n"_s));
    const int at = edit->textCursor().position();
    const QString expected = edit->toPlainText().insert(at, lines.join(u'\n'));
    paste(key, way, data);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(!m_window->ended(), "the program should keep running");
    QVERIFY2(edit->toPlainText() == expected,
             qPrintable(key + u" should hold the ten pasted lines at its caret, and nothing else new"_s));
    QVERIFY2(edit->textCursor().position() == at + lines.join(u'\n').size(),
             qPrintable(key + u"'s caret should be at the end of the pasted text"_s));
    QVERIFY2(visible.contains(edit->cursorRect()),
             qPrintable(u"%1's caret, at the end of the pasted text, is at %2,%3, outside its visible area "
                        "%4x%5: the box did not follow it down"_s.arg(key)
                            .arg(edit->cursorRect().x())
                            .arg(edit->cursorRect().y())
                            .arg(visible.width())
                            .arg(visible.height())));
}

void TestEditing::undoStopsAtHandlersWrite_data()
{
    using Action = std::function<void(TestEditing *)>;
    QTest::addColumn<Action>("undo");
    QTest::addColumn<Action>("redo");
    QTest::addColumn<bool>("redoes"); // false: the key leaves the text as it is

    const auto key = [](QKeyCombination combination) {
        return Action(
            [=](TestEditing *test) { test->press(combination.key(), combination.keyboardModifiers()); });
    };
    const auto menu = [](const QString &entry) {
        return Action([=](TestEditing *test) { test->chooseFromMenu(u"txtCode"_s, entry); });
    };
    // Which of the two redo keys redoes is the platform's choice; the other
    // one must still leave the text alone.
    const QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    const Action undo = key(Qt::ControlModifier | Qt::Key_Z);
    for (const QKeyCombination redo :
         {Qt::ControlModifier | Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z})
        QTest::newRow(qPrintable(u"Ctrl+Z, "_s + QKeySequence(redo).toString()))
            << undo << key(redo) << redoKeys.contains(QKeySequence(redo));
    QTest::newRow("context menu") << menu(u"edit-undo"_s) << menu(u"edit-redo"_s) << true;
}

// The learner's text before a choice of snippet is gone for good: undo goes
// back only as far as the snippet, and redo brings back what came after it.
void TestEditing::undoStopsAtHandlersWrite()
{
    using Action = std::function<void(TestEditing *)>;
    QFETCH(Action, undo);
    QFETCH(Action, redo);
    QFETCH(bool, redoes);

    startOwnText(u"txtCode"_s);
    if (QTest::currentTestFailed())
        return;
    clickOn(*m_window, u"optSnip(2)"_s);
    const QString snippet = text(u"txtCode"_s);
    QVERIFY2(snippet.startsWith(u"$num1"_s), "choosing Lesson 3 should write its snippet");

    showAndFocus(u"txtCode"_s);
    if (QTest::currentTestFailed())
        return;
    undo(this);
    QVERIFY2(text(u"txtCode"_s) == snippet, "undo should not bring back the text from before the snippet");

    press(Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"after"_s);
    QCOMPARE(text(u"txtCode"_s), snippet + u"after"_s);
    undo(this);
    QCOMPARE(text(u"txtCode"_s), snippet);
    undo(this);
    QCOMPARE(text(u"txtCode"_s), snippet);
    const QString redone = redoes ? snippet + u"after"_s : snippet;
    redo(this);
    QCOMPARE(text(u"txtCode"_s), redone);
    redo(this);
    QCOMPARE(text(u"txtCode"_s), redone);
    QVERIFY2(!m_window->ended(), "the program should keep running");
}

void TestEditing::undoKeepsBuiltInText_data()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : textBoxes)
        QTest::newRow(qPrintable(key)) << key;
}

// A box's built-in text is there from the start, not an edit to take back.
void TestEditing::undoKeepsBuiltInText()
{
    QFETCH(QString, key);

    const QString builtIn = text(key);
    showAndFocus(key);
    if (QTest::currentTestFailed())
        return;
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(key), builtIn);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    QCOMPARE(text(key), QString());
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(key), builtIn);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(key), builtIn);
}

void TestEditing::largeInput_data()
{
    QTest::addColumn<QString>("pasted");

    QString lines;
    for (int line = 0; line < 50'000; ++line)
        lines += u"$line%1 = Real(%1); # a line of a long pasted program\r\n"_s.arg(line, 6, 10, QChar(u'0'));
    QTest::newRow("3 MB of lines") << lines;
    QTest::newRow("one line of 64 KB without a break") << QString(1 << 16, u'x');
    QTest::newRow("one line of 1 MB words") << u"word "_s.repeated(1 << 18);
}

// Very long input keeps the program running and arrives whole.
void TestEditing::largeInput()
{
    QFETCH(QString, pasted);

    startOwnText(u"txtCode"_s);
    if (QTest::currentTestFailed())
        return;
    auto *data = new QMimeData;
    data->setText(pasted);
    QGuiApplication::clipboard()->setMimeData(data);
    press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(!m_window->ended(), "the program should keep running");
    const QString held = text(u"txtCode"_s);
    QVERIFY2(
        held.size() == 6 + pasted.size(),
        qPrintable(u"txtCode holds %1 characters, expected %2"_s.arg(held.size()).arg(6 + pasted.size())));
    QVERIFY2(held == u"before"_s + pasted, "txtCode should hold its text and the pasted text unchanged");
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"!"_s);
    QVERIFY2(text(u"txtCode"_s).startsWith(u"!before"_s), "the caret should reach the start again");
}

// An input method composes a character over several events, and a dead key
// arrives with no text of its own.
void TestEditing::composedInput()
{
    startOwnText(u"txtCode"_s);
    if (QTest::currentTestFailed())
        return;
    QWidget *edit = QApplication::focusWidget();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent deadKey(type, Qt::Key_Dead_Acute, Qt::NoModifier);
        QApplication::sendEvent(edit, &deadKey);
    }
    QInputMethodEvent preedit(u"\u00b4"_s, {});
    QApplication::sendEvent(edit, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(u"\u00e9"_s);
    QApplication::sendEvent(edit, &commit);
    QInputMethodEvent replace;
    replace.setCommitString(u"\u00ea"_s, -1, 1);
    QApplication::sendEvent(edit, &replace);
    QVERIFY2(!m_window->ended(), "the program should keep running");
    QCOMPARE(text(u"txtCode"_s), u"before\u00ea"_s);
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
