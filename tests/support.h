// Shared by the window's tests: finding controls, clicking at places given in
// twips, holding the timer's ticks back, answering the modal boxes that
// handlers open and checking the standard error report.
#pragma once

#include "host/faults.h"
#include "host/form.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace support {

using namespace Qt::Literals::StringLiterals;

// The point of the client area at the given twips.
inline QPoint pixel(int x, int y)
{
    return {host::toPixels(x), host::toPixels(y)};
}

// The control that a click at the client point reaches, as the window system
// routes it: the topmost shown widget there that takes mouse events.
inline QString controlAt(host::Form &form, QPoint point)
{
    for (QWidget *widget = form.childAt(point); widget && widget != &form; widget = widget->parentWidget())
        for (const auto &control : form.controls())
            if (control->widget() == widget)
                return control->key();
    return {};
}

// A real click, delivered through the window as the window system would.
inline void clickAt(host::Form &form, QPoint point)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

inline void clickOn(host::Form &form, const QString &key)
{
    QWidget *widget = form.findChild<QWidget *>(key);
    QVERIFY2(widget, qPrintable(u"no control %1"_s.arg(key)));
    clickAt(form, widget->mapTo(&form, widget->rect().center()));
}

// Changes the own Visible of controls: "-picMenu" hides, "+txtHelp" shows.
inline void setShown(host::Form &form, const QStringList &changes)
{
    for (const QString &change : changes)
        form.control(change.mid(1)).setVisible(change.startsWith(u'+') ? host::True : host::False);
}

// Where a click at the twips lands once the changes are made: the client
// point, and the control that the click reaches there.
struct Aim
{
    QPoint point;
    QString reaches;
};

inline Aim aimAt(host::Form &form, const QStringList &changes, QPoint twips)
{
    setShown(form, changes);
    const QPoint point = pixel(twips.x(), twips.y());
    return {point, controlAt(form, point)};
}

// The own Visible of every control that has one, in stored order.
inline QList<bool> ownVisibility(const host::Form &form)
{
    QList<bool> result;
    for (const auto &control : form.controls())
        if (control->widget())
            result << !control->widget()->isHidden();
    return result;
}

// Holds the window's timer still: it runs as the window set it, but its ticks
// are held back until the test delivers one, so that no check depends on how
// soon the machine gets to it. Owned by the timer.
class FrozenClock : public QObject
{
public:
    explicit FrozenClock(host::Form &form)
        : QObject(form.findChild<QTimer *>(u"Timer1"_s))
        , m_timer(static_cast<QTimer *>(parent()))
    {
        if (!m_timer)
            qFatal("the window has no Timer1 to freeze");
        m_timer->installEventFilter(this);
    }

    // One tick of the timer's own, as the event loop would deliver it; a
    // stopped timer gives none.
    void tick()
    {
        if (!m_timer->isActive())
            return;
        m_delivering = true;
        QTimerEvent event(m_timer->timerId());
        QCoreApplication::sendEvent(m_timer, &event);
        m_delivering = false;
    }

    // Lets the real ticks through from now on.
    void thaw() { m_timer->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::Timer && !m_delivering;
    }

private:
    QTimer *m_timer;
    bool m_delivering = false;
};

struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
    bool okOnly;
    bool buttonPicture; // whether any of its buttons carries an icon
};

// Answers every modal message box as soon as it shows, recording what it said.
// Each box is answered from the event loop that runs it, so a box that opens
// while another is being answered, inside that box's loop, is answered too
// rather than left waiting for a test's time-out.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer() { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }

    QList<ShownBox> boxes;
    // Runs once, while the first box is still open, before it is answered.
    std::function<void()> whileFirstShown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(watched); box && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                box, [answerer = QPointer(this), box] { answerer ? answerer->answer(box) : void(); },
                Qt::QueuedConnection);
        return false;
    }

private:
    void answer(QMessageBox *box)
    {
        if (!box->isVisible())
            return;
        const auto buttons = box->buttons();
        boxes.append({box->windowTitle(), box->text(), box->icon(), int(buttons.size()),
                      buttons.size() == 1 && box->standardButton(buttons.first()) == QMessageBox::Ok,
                      std::any_of(buttons.begin(), buttons.end(),
                                  [](const QAbstractButton *button) { return !button->icon().isNull(); })});
        if (whileFirstShown)
            std::exchange(whileFirstShown, nullptr)();
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    }
};

// What is wrong with the standard error report for the failed operation, or
// nothing: one box, and only one, with the error icon and an OK button alone,
// without a picture, under the application title, naming the operation and
// the control; then the program has ended with status 1.
inline QString errorReportFaults(const host::Form &form, const BoxAnswerer &answerer, const QString &target,
                                 host::Operation operation)
{
    QStringList found;
    if (answerer.boxes.size() != 1)
        return u"%1 message boxes shown, expected the error report alone"_s.arg(answerer.boxes.size());
    const ShownBox &box = answerer.boxes.first();
    const QString text = u"Run-time error: %1."_s.arg(host::Failure{target, operation}.message());
    if (box.text != text)
        found << u"the report reads \"%1\", expected \"%2\""_s.arg(box.text, text);
    if (box.title != u"Quorvel"_s)
        found << u"the report is titled \"%1\", expected \"Quorvel\""_s.arg(box.title);
    if (box.icon != QMessageBox::Critical)
        found << u"the report shows icon %1, expected the error icon"_s.arg(int(box.icon));
    if (!box.okOnly)
        found << u"the report has %1 buttons, expected OK alone"_s.arg(box.buttons);
    if (box.buttonPicture)
        found << u"the report's OK carries a picture"_s;
    if (!form.ended())
        found << u"the program did not end"_s;
    else if (form.exitStatus() != 1)
        found << u"the program ended with status %1, expected 1"_s.arg(form.exitStatus());
    return found.join(u"; "_s);
}

// The top-level widgets that still exist, by object name and class.
inline QString survivingWindows()
{
    QStringList found;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        found << u"%1 (%2)"_s.arg(widget->objectName(),
                                  QString::fromLatin1(widget->metaObject()->className()));
    return found.join(u", "_s);
}

// A fresh window for every test function, started as the program starts it,
// with its timer frozen and an empty fault plan.
class WindowTest : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase() { applyProjectRecords(); }
    void init()
    {
        // A failed init() skips cleanup(): what it left goes first.
        m_window.reset();
        m_faults.reset();
        m_faults = std::make_unique<host::FaultPlan>();
        m_window = std::make_unique<FrmHelp>();
        m_clock = new FrozenClock(*m_window);
        m_window->start();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_faults.reset();
        const QString left = survivingWindows();
        QVERIFY2(left.isEmpty(), qPrintable(u"no window outlives its test, yet left: "_s + left));
    }

protected:
    QWidget *widget(const QString &key) const { return m_window->findChild<QWidget *>(key); }

    std::unique_ptr<host::FaultPlan> m_faults;
    std::unique_ptr<FrmHelp> m_window;
    FrozenClock *m_clock = nullptr;
};

} // namespace support
