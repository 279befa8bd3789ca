// The runtime's window: built from a stored description, it owns the
// controls, delivers their events to bound handlers on the one GUI thread and
// turns a failed operation into the standard error report.
#pragma once

#include "control.h"
#include "description.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;

namespace host {

enum class Event { Load, Click, Timer };

class Form : public QWidget
{
    Q_OBJECT
public:
    // For an element of a control array the index is the element's; for any
    // other source it is -1.
    using Handler = std::function<void(qint16 index)>;

    // Message boxes bear the application title, not the window's caption.
    Form(const FormDescription &description, const QString &applicationTitle);
    ~Form() override;

    Control &control(const QString &name, int index = -1);
    const std::vector<std::unique_ptr<Control>> &controls() const { return m_controls; }

    // Binding a control array binds every element of it.
    void bind(const QString &source, Event event, const Handler &handler);

    // Runs Load, then shows the window centred on its screen with the focus on
    // the first tab stop that can take it. A failure in Load ends the program
    // before anything shows.
    void start();

    // A modal box with the prompt and one OK button under the application title.
    void messageBox(const QString &prompt);

    void endProgram(int status);
    bool ended() const { return m_exitStatus.has_value(); }
    int exitStatus() const { return m_exitStatus.value_or(0); }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend int run(Form &form);

    void build(const ControlDescription &description);
    QTimer *makeTimer(const ControlDescription &description);
    QWidget *makeWidget(const ControlDescription &description, QWidget *parent, QPoint corner);
    void stack();
    void chainTabOrder();
    void focusFirstTabStop();
    QPoint centredOnScreen(QSize frame) const;
    void dispatch(const Handler &handler, qint16 index);
    void report(const Failure &failure);
    void stopTimers();
    Control *find(const QString &key) const;

    QString m_applicationTitle;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<std::pair<Control *, int>> m_tabStops; // with their tab positions
    Handler m_load;
    std::optional<int> m_exitStatus;
    bool m_inEventLoop = false;
};

// Starts the form and runs the event loop until the program ends; returns the
// program's exit status.
int run(Form &form);

} // namespace host
