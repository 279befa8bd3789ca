// The whole window against a small model of how it ought to behave: long
// random sessions of real clicks, Tab, Shift+Tab, Space, timer ticks and the
// learner's editing (typing, paste, Ctrl+A, Delete, Ctrl+Z), with the window
// compared to the model after every step. The model knows the
// places, the stacking and the tab order as the window is laid out and what
// each handler does; it knows nothing of the window's code. On a mismatch the
// test replays shorter and shorter sessions from a fresh window and prints the
// shortest one that still fails, step by step, so that it can be replayed.
//
// To replay a printed session: QUORVEL_MODEL_REPLAY="click 30,240; tab; space" tst_model
#include "oracle.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRandomGenerator>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace oracle;

constexpr int twipsPerPixel = 15;
constexpr int pictureBorder = 2; // pixels between a picture box's edge and its children's corner
constexpr QSize clientArea(13080 / twipsPerPixel, 7830 / twipsPerPixel);
constexpr int tabPositions = 25;

// What the learner types (no Space or Enter, which would press a focused
// button) and what the clipboard may hold, with LF or CR LF line ends.
const QStringList typedWords{u"x"_s, u"$num2"_s, u"Real(5)"_s, u"END_TEXT"_s};
const QStringList clipboardTexts{u"pasted"_s, u"$a = 1;\nTEXT($a);\n"_s, u"BEGIN_TEXT\r\nhi\r\nEND_TEXT"_s};

// Where the caret of the focused text box stands, in the editor's positions
// (a line break counts one): the toolkit decides it from clicks and layout.
struct Caret
{
    int start = 0;
    int end = 0;
};

// A text as one printable line: its CR LF line ends written out.
QString printable(QString text)
{
    return u'"' + text.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s) + u'"';
}

QString colourName(quint32 colour)
{
    return colour == white ? u"white"_s
        : colour == yellow ? u"yellow"_s
                           : u"%1"_s.arg(colour, 8, 16, QChar(u'0'));
}

int optionIndex(const QString &key)
{
    return key.startsWith(u"optSnip("_s) ? key.mid(8, 1).toInt() : -1;
}

struct Step
{
    enum Action { Click, Tab, BackTab, Space, Tick, Type, Paste, SelectAll, Delete, Undo };
    Action action = Tick;
    QPoint at; // client pixels, for a click
    int item = -1; // the word typed, or the clipboard text pasted (-1: a clipboard without text)

    QString text() const
    {
        switch (action) {
        case Click: return u"click %1,%2"_s.arg(at.x()).arg(at.y());
        case Tab: return u"tab"_s;
        case BackTab: return u"shift+tab"_s;
        case Space: return u"space"_s;
        case Tick: return u"tick"_s;
        case Type: return u"type %1"_s.arg(item);
        case Paste: return u"paste %1"_s.arg(item);
        case SelectAll: return u"ctrl+a"_s;
        case Delete: return u"delete"_s;
        case Undo: return u"ctrl+z"_s;
        }
        Q_UNREACHABLE();
    }

    static std::optional<Step> parse(QString text)
    {
        text = text.trimmed();
        for (const Action action : {Tab, BackTab, Space, Tick, SelectAll, Delete, Undo})
            if (text == Step{action, {}}.text())
                return Step{action, {}};
        for (const auto &[action, items] :
             {std::pair{Type, typedWords.size()}, {Paste, clipboardTexts.size()}})
            for (int item = action == Paste ? -1 : 0; item < items; ++item)
                if (text == Step{action, {}, item}.text())
                    return Step{action, {}, item};
        if (text.startsWith(u"click "_s)) {
            const QStringList xy = text.mid(6).split(u',');
            bool xOk = false;
            bool yOk = false;
            if (xy.size() == 2) {
                const QPoint at(xy[0].toInt(&xOk), xy[1].toInt(&yOk));
                if (xOk && yOk)
                    return Step{Click, at};
            }
        }
        return std::nullopt;
    }
};

QString script(const QList<Step> &steps)
{
    QStringList texts;
    for (const Step &step : steps)
        texts << step.text();
    return texts.join(u"; "_s);
}

// What the window should be after each step, from its layout and handlers
// alone, plus the few things that the toolkit decides: a click focuses a
// button, an option or a text box but never a picture box, label or frame;
// hiding the focused control moves the focus on as Tab does; and an option
// group is one tab stop, the option that last had the focus, or all four
// until one of them has had it.
class Model
{
public:
    QHash<QString, bool> shown; // the own Visible of each control changed since the start
    qint16 snippetIndex = 1;
    QString code; // CR LF line ends, as the window's code reads it
    // What txtCode has held since a handler last wrote it, oldest first, and
    // which of those it holds now: undo may go back to any of them, never
    // further.
    QStringList codeHistory{QString()};
    qsizetype codeNow = 0;
    quint32 linkColour = white;
    QString focus = u"txtCode"_s;
    int chosen = -1;
    QList<int> optionStops{0, 1, 2, 3};
    QStringList boxes; // every message shown, across restarts
    bool ended = false;

    // A new start of the program; the messages already shown stay counted.
    void restart()
    {
        const QStringList shownBoxes = boxes;
        *this = Model();
        boxes = shownBoxes;
    }

    bool visible(const QString &key) const { return shown.value(key, place(key).visible); }

    bool shownInWindow(const QString &key) const
    {
        const QString &container = place(key).container;
        return visible(key) && (container.isEmpty() || shownInWindow(container));
    }

    static QRect clientRect(const Place &control)
    {
        QPoint corner;
        if (!control.container.isEmpty()) {
            const Place &container = place(control.container);
            corner = clientRect(container).topLeft();
            if (container.kind == Kind::Picture)
                corner += QPoint(pictureBorder, pictureBorder);
        }
        const QRect &t = control.twips;
        return {corner + QPoint(t.x(), t.y()) / twipsPerPixel, QSize(t.width(), t.height()) / twipsPerPixel};
    }

    // The control that a click at the client point reaches: the topmost shown
    // one there, looking into containers; a line lets clicks through.
    QString hit(QPoint point, const QString &container = {}) const
    {
        for (const bool surface : {false, true})
            for (const Place &control : places()) {
                const bool onSurface = control.kind == Kind::Label || control.kind == Kind::Line;
                if (control.container != container || onSurface != surface || control.kind == Kind::Line
                    || !visible(control.key) || !clientRect(control).contains(point))
                    continue;
                const QString inner = hit(point, control.key);
                return inner.isEmpty() ? control.key : inner;
            }
        return {};
    }

    void click(QPoint point)
    {
        const QString target = hit(point);
        if (target.isEmpty())
            return;
        const Kind kind = place(target).kind;
        if (kind == Kind::Button || kind == Kind::Option || kind == Kind::TextBox)
            focusOn(target);
        if (kind == Kind::Option)
            chosen = optionIndex(target);
        if (kind != Kind::TextBox)
            raiseClick(target);
        settleFocus();
    }

    void tab(bool forward) { focusOn(next(focus, forward)); }

    void space(Caret caret)
    {
        switch (place(focus).kind) {
        case Kind::Button: raiseClick(focus); break;
        case Kind::Option:
            chosen = optionIndex(focus);
            raiseClick(focus);
            break;
        case Kind::TextBox: replace(u" "_s, caret); break;
        default: break;
        }
        settleFocus();
    }

    // Typing or a paste replaces the selection, or goes in at the caret.
    void replace(const QString &inserted, Caret caret)
    {
        if (focus != u"txtCode"_s)
            return;
        QString lines = QString(code).replace(u"\r\n"_s, u"\n"_s);
        lines.replace(caret.start, caret.end - caret.start, QString(inserted).replace(u"\r\n"_s, u"\n"_s));
        edited(lines.replace(u"\n"_s, u"\r\n"_s));
    }

    // Delete takes the selection, or the character after the caret.
    void erase(Caret caret)
    {
        replace({}, caret.start == caret.end ? Caret{caret.start, caret.end + 1} : caret);
    }

    // The text that undo left is one that the box held since the last write;
    // the model goes back to the latest such one.
    bool undone(const QString &text)
    {
        if (focus != u"txtCode"_s)
            return code == text;
        for (qsizetype state = codeNow; state >= 0; --state)
            if (codeHistory[state] == text) {
                codeNow = state;
                code = text;
                return true;
            }
        return false;
    }

    int codeLength() const { return int(QString(code).replace(u"\r\n"_s, u"\n"_s).size()); }

    void tick() { linkColour = linkColour == white ? yellow : white; }

    bool wouldEnd(const Step &step) const
    {
        return (step.action == Step::Click && hit(step.at) == u"Command4"_s)
            || (step.action == Step::Space && focus == u"Command4"_s);
    }

private:
    void toggle(const QString &key) { shown[key] = !visible(key); }

    void edited(const QString &text)
    {
        if (text == code)
            return;
        codeHistory.resize(codeNow + 1);
        codeHistory << text;
        ++codeNow;
        code = text;
    }

    // The handler that a click on the control runs, if it has one.
    void raiseClick(const QString &key)
    {
        if (key == u"cmdHelp"_s)
            toggle(u"txtHelp"_s);
        else if (key == u"cmdConfig"_s)
            toggle(u"txtConfig"_s);
        else if (key == u"Command3"_s)
            toggle(u"txtLesson"_s);
        else if (key == u"Command2"_s)
            toggle(u"Picture1"_s);
        else if (key == u"cmdMenu"_s || key == u"lblMenu"_s)
            toggle(u"picMenu"_s);
        else if (key == u"cmdGallery"_s) {
            toggle(u"picGallery"_s);
            shown[u"txtAnswer"_s] = false;
        } else if (key == u"cmdViewGallereyCode"_s || key == u"picGallery"_s)
            toggle(u"txtAnswer"_s);
        else if (key == u"Command4"_s)
            ended = true;
        else if (key == u"cmdRun"_s) {
            if (snippetIndex >= 0 && snippetIndex < outputs.size())
                boxes << outputs[snippetIndex];
        } else if (const int index = optionIndex(key); index >= 0) {
            code = snippets[index];
            codeHistory = {code};
            codeNow = 0;
            snippetIndex = qint16(index);
        }
    }

    bool takesFocus(const Place &control) const
    {
        switch (control.kind) {
        case Kind::TextBox:
        case Kind::Button:
        case Kind::Picture: return shownInWindow(control.key);
        case Kind::Option:
            return shownInWindow(control.key) && optionStops.contains(optionIndex(control.key));
        default: return false;
        }
    }

    QString next(const QString &from, bool forward) const
    {
        const int start = place(from).tab;
        for (int step = 1; step <= tabPositions; ++step) {
            const int position = (start + (forward ? step : tabPositions - step)) % tabPositions;
            for (const Place &control : places())
                if (control.tab == position && takesFocus(control))
                    return control.key;
        }
        return from;
    }

    void focusOn(const QString &key)
    {
        focus = key;
        if (const int index = optionIndex(key); index >= 0)
            optionStops = {index};
    }

    void settleFocus()
    {
        if (!shownInWindow(focus))
            focusOn(next(focus, true));
    }
};

// One window driven step by step beside its model. A session that ends the
// program goes on in a freshly started window.
class Driver
{
public:
    const Model &model() const { return m_model; }

    QStringList open()
    {
        m_window.reset();
        m_window = std::make_unique<FrmHelp>();
        // Real ticks would race the steps: a tick step delivers one.
        m_clock = new support::FrozenClock(*m_window);
        m_window->start();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return {u"the window never became active"_s};
        return differences();
    }

    QString expectation(const Step &step) const
    {
        switch (step.action) {
        case Step::Click: {
            const QString target = m_model.hit(step.at);
            return target.isEmpty() ? u"reaches no control"_s : u"reaches "_s + target;
        }
        case Step::Tab:
        case Step::BackTab: return u"from "_s + m_model.focus;
        case Step::Space:
        case Step::Type:
        case Step::Paste:
        case Step::SelectAll:
        case Step::Delete:
        case Step::Undo: return u"on "_s + m_model.focus;
        case Step::Tick: return u"link is "_s + colourName(m_model.linkColour);
        }
        Q_UNREACHABLE();
    }

    QStringList perform(const Step &step)
    {
        QStringList found;
        switch (step.action) {
        case Step::Click: {
            const QString expected = m_model.hit(step.at);
            const QString routed = support::controlAt(*m_window, step.at);
            if (routed != expected)
                found << u"the click lands on %1, expected %2"_s.arg(name(routed), name(expected));
            support::clickAt(*m_window, step.at);
            m_model.click(step.at);
            break;
        }
        case Step::Tab:
        case Step::BackTab:
        case Step::Space: {
            QWidget *focused = m_window->focusWidget();
            if (!focused)
                return {u"no control has the focus"_s};
            const bool space = step.action == Step::Space;
            const Caret before = caret();
            QTest::keyClick(focused, space ? Qt::Key_Space : Qt::Key_Tab,
                            step.action == Step::BackTab ? Qt::ShiftModifier : Qt::NoModifier);
            if (space)
                m_model.space(before);
            else
                m_model.tab(step.action == Step::Tab);
            break;
        }
        case Step::Tick: {
            m_clock->tick();
            m_model.tick();
            break;
        }
        case Step::Type:
        case Step::Paste:
        case Step::SelectAll:
        case Step::Delete:
        case Step::Undo:
            if (const QString problem = edit(step); !problem.isEmpty())
                found << problem;
            break;
        }
        if (m_model.ended && m_window->ended()) {
            m_model.restart();
            return found + open();
        }
        // On a desktop the window gets the activation back when a message box
        // closes; the offscreen platform leaves that to the application.
        if (!m_window->ended() && QApplication::activeWindow() != m_window.get()) {
            m_window->activateWindow();
            if (!QTest::qWaitForWindowActive(m_window.get()))
                found << u"the window did not become active again"_s;
        }
        return found + differences();
    }

private:
    static QString name(const QString &key) { return key.isEmpty() ? u"no control"_s : key; }

    // The caret of txtCode, when it has the focus.
    Caret caret() const
    {
        auto *box = qobject_cast<QPlainTextEdit *>(m_window->focusWidget());
        if (!box || box->objectName() != u"txtCode"_s)
            return {};
        const QTextCursor cursor = box->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }

    // The learner's keys go to whichever control has the focus; the model
    // follows only txtCode's text.
    QString edit(const Step &step)
    {
        QWidget *focused = m_window->focusWidget();
        if (!focused)
            return u"no control has the focus"_s;
        const Caret before = caret();
        if (before.end > m_model.codeLength())
            return u"the caret stands at %1, beyond txtCode's text"_s.arg(before.end);
        switch (step.action) {
        case Step::Type:
            QTest::keyClicks(focused, typedWords[step.item]);
            m_model.replace(typedWords[step.item], before);
            break;
        case Step::Paste: {
            auto *offer = new QMimeData;
            if (step.item >= 0)
                offer->setText(clipboardTexts[step.item]);
            QGuiApplication::clipboard()->setMimeData(offer);
            QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
            if (step.item >= 0)
                m_model.replace(clipboardTexts[step.item], before);
            break;
        }
        case Step::SelectAll: QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier); break;
        case Step::Delete:
            QTest::keyClick(focused, Qt::Key_Delete);
            m_model.erase(before);
            break;
        case Step::Undo: {
            QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
            if (m_window->ended())
                break;
            if (const QString code = m_window->control(u"txtCode"_s).text(); !m_model.undone(code))
                return u"undo left txtCode holding %1, which it never held since its last write"_s.arg(
                    printable(code));
            break;
        }
        default: Q_UNREACHABLE();
        }
        return {};
    }
    static QString shownText(bool shown) { return shown ? u"shown"_s : u"hidden"_s; }

    QStringList differences() const
    {
        QStringList found;
        if (m_window->ended() != m_model.ended)
            return {m_window->ended() ? u"the program ended"_s : u"the program did not end"_s};
        for (const QString &key : toggled) {
            const bool shown = !m_window->findChild<QWidget *>(key)->isHidden();
            if (shown != m_model.visible(key))
                found << u"%1 is %2, expected %3"_s.arg(key, shownText(shown),
                                                        shownText(m_model.visible(key)));
        }
        if (m_window->snippetIndex != m_model.snippetIndex)
            found
                << u"snippetIndex is %1, expected %2"_s.arg(m_window->snippetIndex).arg(m_model.snippetIndex);
        if (const QString code = m_window->control(u"txtCode"_s).text(); code != m_model.code)
            found << u"txtCode holds %1, expected %2"_s.arg(printable(code), printable(m_model.code));
        if (const quint32 colour = m_window->control(u"lblMenu"_s).backColor(); colour != m_model.linkColour)
            found << u"lblMenu's back colour is %1, expected %2"_s.arg(colourName(colour),
                                                                       colourName(m_model.linkColour));
        const QWidget *focused = m_window->focusWidget();
        if (const QString focus = focused ? focused->objectName() : QString(); focus != m_model.focus)
            found << u"the focus is on %1, expected on %2"_s.arg(name(focus), m_model.focus);
        int chosen = -1;
        for (int index = 0; index < 4; ++index)
            if (m_window->findChild<QAbstractButton *>(u"optSnip(%1)"_s.arg(index))->isChecked())
                chosen = index;
        if (chosen != m_model.chosen)
            found << u"the option chosen is %1, expected %2"_s.arg(chosen).arg(m_model.chosen);
        if (m_answerer.boxes.size() != m_model.boxes.size())
            found << u"%1 message boxes shown, expected %2"_s.arg(m_answerer.boxes.size())
                         .arg(m_model.boxes.size());
        else if (!m_model.boxes.isEmpty()) {
            const support::ShownBox &box = m_answerer.boxes.last();
            if (box.text != m_model.boxes.last() || box.title != u"Quorvel"_s)
                found << u"the last message box said %1 under %2, expected %3 under \"Quorvel\""_s.arg(
                    printable(box.text), printable(box.title), printable(m_model.boxes.last()));
        }
        return found;
    }

    support::BoxAnswerer m_answerer;
    std::unique_ptr<FrmHelp> m_window;
    support::FrozenClock *m_clock = nullptr;
    Model m_model;
};

struct Failure
{
    qsizetype step; // index of the step after which the window first differed; -1: at start
    QStringList differences;
    QStringList trace; // each step as performed, with what the model expected of it
};

std::optional<Failure> play(const QList<Step> &steps)
{
    Driver driver;
    QStringList trace;
    if (const QStringList found = driver.open(); !found.isEmpty())
        return Failure{-1, found, trace};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        trace << u"%1. %2 (%3)"_s.arg(i + 1).arg(steps[i].text(), driver.expectation(steps[i]));
        if (const QStringList found = driver.perform(steps[i]); !found.isEmpty())
            return Failure{i, found, trace};
    }
    return std::nullopt;
}

// Takes steps out, long runs first, for as long as what is left still fails
// from a fresh window, and cuts every failing session at its first mismatch.
QList<Step> shrink(QList<Step> steps)
{
    int replays = 600; // enough for the faults seen so far, bounded for the worst
    qsizetype chunk = std::max<qsizetype>(steps.size() / 2, 1);
    while (replays > 0 && !steps.isEmpty()) {
        bool removed = false;
        for (qsizetype start = 0; start < steps.size() && replays > 0; --replays) {
            QList<Step> candidate = steps;
            candidate.remove(start, std::min(chunk, steps.size() - start));
            if (const auto failure = play(candidate)) {
                steps = candidate.first(failure->step + 1);
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (!removed) {
            if (chunk == 1)
                break;
            chunk /= 2;
        }
        chunk = std::max<qsizetype>(std::min(chunk, steps.size() / 2), 1);
    }
    return steps;
}

QString report(const QString &origin, const QList<Step> &session, const Failure &first)
{
    const QList<Step> prefix = session.first(first.step + 1);
    QString text = u"%1: the window first differs from the model after step %2:\n  %3\n"_s.arg(origin)
                       .arg(first.step + 1)
                       .arg(first.differences.join(u"\n  "_s));
    if (!play(prefix))
        return text + u"The first %1 steps do not fail again from a fresh window.\n"_s.arg(prefix.size());
    text += u"The shortest failing prefix, the first %1 steps, fails again from a fresh window.\n"_s.arg(
        prefix.size());
    const QList<Step> shortest = shrink(prefix);
    const auto failure = play(shortest);
    if (!failure)
        return text + u"Shrinking lost the failure.\n"_s;
    text += u"Shortest session found that still fails from a fresh window, %1 step(s):\n  %2\n"_s
                .arg(shortest.size())
                .arg(failure->trace.join(u"\n  "_s));
    text += u"after which:\n  %1\nReplay with QUORVEL_MODEL_REPLAY=\"%2\"\n"_s.arg(
        failure->differences.join(u"\n  "_s), script(shortest));
    return text;
}

// A random step, with clicks mostly aimed at some control (shown or not, so
// that they land on whatever lies in front of it), now and then exactly on or
// just beyond its edge. Steps that end the program are mostly drawn again, so
// that sessions get deep enough to meet many combinations of panels.
Step randomStep(QRandomGenerator &random, const Model &model)
{
    for (;;) {
        Step step;
        const quint32 roll = random.bounded(120u);
        if (roll < 55) {
            step.action = Step::Click;
            const quint32 aim = random.bounded(100u);
            if (aim < 15) {
                step.at = QPoint(random.bounded(clientArea.width()), random.bounded(clientArea.height()));
            } else {
                const QRect r = Model::clientRect(places()[random.bounded(int(places().size()))]);
                if (aim < 30) {
                    const int xs[] = {r.left() - 1, r.left(), r.right(), r.right() + 1};
                    const int ys[] = {r.top() - 1, r.top(), r.bottom(), r.bottom() + 1};
                    const bool edgeX = random.bounded(2);
                    const bool edgeY = !edgeX || random.bounded(2);
                    step.at = QPoint(edgeX ? xs[random.bounded(4)] : r.left() + random.bounded(r.width()),
                                     edgeY ? ys[random.bounded(4)] : r.top() + random.bounded(r.height()));
                } else {
                    step.at = r.topLeft() + QPoint(random.bounded(r.width()), random.bounded(r.height()));
                }
                step.at.rx() = std::clamp(step.at.x(), 0, clientArea.width() - 1);
                step.at.ry() = std::clamp(step.at.y(), 0, clientArea.height() - 1);
            }
        } else if (roll < 69) {
            step.action = Step::Tab;
        } else if (roll < 79) {
            step.action = Step::BackTab;
        } else if (roll < 92) {
            step.action = Step::Space;
        } else if (roll < 100) {
            step.action = Step::Tick;
        } else if (roll < 106) {
            step.action = Step::Type;
            step.item = random.bounded(int(typedWords.size()));
        } else if (roll < 112) {
            step.action = Step::Paste;
            step.item = int(random.bounded(int(clipboardTexts.size()) + 1)) - 1;
        } else {
            const Step::Action editing[] = {Step::SelectAll, Step::Delete, Step::Undo, Step::Undo};
            step.action = editing[random.bounded(4)];
        }
        if (!model.wouldEnd(step) || random.bounded(10u) == 0)
            return step;
    }
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProjectRecords(); }
    void cleanup()
    {
        const QString left = support::survivingWindows();
        QVERIFY2(left.isEmpty(), qPrintable(u"no window outlives its test, yet left: "_s + left));
    }
    void sessionsFollowModel_data();
    void sessionsFollowModel();
};

void TestModel::sessionsFollowModel_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("replay");

    if (const QString replay = qEnvironmentVariable("QUORVEL_MODEL_REPLAY"); !replay.isEmpty()) {
        QTest::newRow("replay") << 0u << 0 << replay;
        return;
    }
    for (const quint32 seed : {1u, 7u, 42u, 2024u, 31337u})
        QTest::addRow("seed %u", seed) << seed << 5000 << QString();
}

void TestModel::sessionsFollowModel()
{
    QFETCH(quint32, seed);
    QFETCH(int, count);
    QFETCH(QString, replay);

    if (!replay.isEmpty()) {
        QList<Step> steps;
        for (const QString &text : replay.split(u';', Qt::SkipEmptyParts)) {
            const auto step = Step::parse(text);
            QVERIFY2(step, qPrintable(u"not a step: \"%1\""_s.arg(text)));
            steps << *step;
        }
        if (const auto failure = play(steps))
            QFAIL(qPrintable(u"%1\nafter which:\n  %2"_s.arg(failure->trace.join(u"\n"_s),
                                                             failure->differences.join(u"\n  "_s))));
        return;
    }

    QRandomGenerator random(seed);
    QList<Step> session;
    std::optional<Failure> failure;
    {
        Driver driver;
        if (const QStringList found = driver.open(); !found.isEmpty())
            failure = Failure{-1, found, {}};
        for (int i = 0; i < count && !failure; ++i) {
            session << randomStep(random, driver.model());
            if (const QStringList found = driver.perform(session.last()); !found.isEmpty())
                failure = Failure{i, found, {}};
        }
    }
    if (failure)
        QFAIL(qPrintable(report(u"seed %1"_s.arg(seed), session, *failure)));
}

QTEST_MAIN(TestModel)
#include "tst_model.moc"
