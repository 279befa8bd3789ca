#include "form.h"

#include "faults.h"
#include "startup.h"
#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace host {

namespace {

// Fonts are named as the design names them; this machine's nearest faces
// stand in for them. Asked for the missing face itself, Qt would first sort
// fontconfig's whole list for a near match before it tried a stand-in.
QStringList faces(const QString &name)
{
    if (name == u"MS Sans Serif"_s)
        return {u"Liberation Sans"_s, u"DejaVu Sans"_s};
    return {name};
}

// A point is 20 twips, so the same fixed scale turns a font size into pixels.
QFont toQFont(const Font &font)
{
    QFont result;
    result.setFamilies(faces(font.name));
    result.setPixelSize(qRound(font.points * 20 / twipsPerPixel));
    result.setWeight(QFont::Weight(font.weight));
    return result;
}

const Font standardFont{u"MS Sans Serif"_s, 8.0, 400};

bool windowless(Type type)
{
    return type == Type::Label || type == Type::Line;
}

// The runtime's modal box: one OK button under the application title. The
// title is passed explicitly: left empty, one of X's two title properties
// would stay blank. Qt's style may put a picture on a standard button; the
// runtime's buttons carry none.
void showBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

Form::Form(const FormDescription &description, const QString &applicationTitle)
    : m_applicationTitle(applicationTitle)
{
    awaitFonts();
    setObjectName(description.name);
    setWindowTitle(description.caption);
    setFont(toQFont(standardFont));
    resize(toPixels(description.clientWidth), toPixels(description.clientHeight));
    // Qt's text box lays out an empty document in the application's font before
    // it takes its own, which would load a face and its fallbacks that the
    // window never shows. The window's font stands in for that while the
    // controls are built; the widget-class fonts and everything shown later
    // keep the desktop's.
    const QFont desktop = QGuiApplication::font();
    QGuiApplication::setFont(font());
    for (const ControlDescription &control : description.controls)
        build(control);
    QGuiApplication::setFont(desktop);
    stack();
    chainTabOrder();
}

Form::~Form() = default;

Control *Form::find(const QString &key) const
{
    for (const auto &control : m_controls)
        if (control->key() == key)
            return control.get();
    return nullptr;
}

Control &Form::control(const QString &name, int index)
{
    const QString key = controlKey(name, index);
    FaultPlan::check(key, Operation::GetControl);
    Control *found = find(key);
    if (!found)
        throw Failure{key, Operation::GetControl};
    return *found;
}

void Form::build(const ControlDescription &description)
{
    QObject *object = nullptr;
    int inset = 0;
    if (description.type == Type::Timer) {
        object = makeTimer(description);
    } else {
        QWidget *parent = this;
        if (!description.container.isEmpty()) {
            const Control *container = find(description.container);
            Q_ASSERT_X(container, "Form::build", "a container is stored before what it holds");
            parent = container->widget();
            if (container->type() == Type::PictureBox)
                inset = PictureBox::border;
        }
        QWidget *widget = makeWidget(description, parent, QPoint(inset, inset));
        widget->setToolTip(description.toolTip);
        new StandardEvents(description.type, widget);
        if (description.font)
            widget->setFont(toQFont(*description.font));
        if (!description.visible)
            widget->hide();
        object = widget;
    }
    object->setObjectName(controlKey(description.name, description.index));
    m_controls.push_back(std::make_unique<Control>(description, object, inset));
    if (description.tabIndex >= 0 && m_controls.back()->widget()
        && (m_controls.back()->widget()->focusPolicy() & Qt::TabFocus))
        m_tabStops.emplace_back(m_controls.back().get(), description.tabIndex);
}

QTimer *Form::makeTimer(const ControlDescription &description)
{
    auto *timer = new QTimer(this);
    // A coarse timer may move single ticks by a twentieth of the interval,
    // which shows in a blink.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(description.interval);
    timer->start();
    return timer;
}

// The corner is the container's inner top-left corner, in its own pixels.
QWidget *Form::makeWidget(const ControlDescription &description, QWidget *parent, QPoint corner)
{
    QWidget *widget = nullptr;
    QSize size(toPixels(description.width), toPixels(description.height));
    switch (description.type) {
    case Type::TextBox: {
        auto *box = new TextBox(parent);
        box->setContentSource(description.content);
        if (description.scrollBars == ScrollBars::Vertical)
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        if (description.backColor)
            setColour(box, QPalette::Base, toQColor(*description.backColor));
        widget = box;
        break;
    }
    case Type::CommandButton: {
        auto *button = new QPushButton(description.caption, parent);
        // A focused button answers Enter as well as Space, as the runtime's do.
        button->setAutoDefault(true);
        widget = button;
        break;
    }
    case Type::PictureBox: {
        auto *box = new PictureBox(parent);
        box->setPictureSource(description.content);
        if (const QSize picture = description.autoSize ? box->pictureSize() : QSize(); picture.isValid())
            size = picture + QSize(2, 2) * PictureBox::border;
        widget = box;
        break;
    }
    case Type::Label: {
        auto *label = new LabelControl(parent);
        label->setText(description.caption);
        if (description.alignment == Alignment::Center)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (description.backColor)
            label->setBackColor(*description.backColor);
        if (description.foreColor)
            setColour(label, QPalette::WindowText, toQColor(*description.foreColor));
        widget = label;
        break;
    }
    case Type::Line:
        return new LineControl(parent,
                               QLine(corner + toPixels(description.x1, description.y1),
                                     corner + toPixels(description.x2, description.y2)),
                               toQColor(description.foreColor.value_or(0)));
    case Type::Frame: widget = new QGroupBox(description.caption, parent); break;
    case Type::OptionButton: widget = new OptionButton(description.caption, parent); break;
    case Type::Timer: Q_UNREACHABLE();
    }
    widget->setGeometry(QRect(corner + toPixels(description.left, description.top), size));
    return widget;
}

// Among siblings the control stored first lies on top, and labels and lines
// lie on their container's surface beneath every windowed sibling. Qt stacks
// the newest sibling on top, so the order is set once everything exists.
void Form::stack()
{
    std::vector<QWidget *> containers{this};
    for (const auto &control : m_controls)
        if (control->widget())
            containers.push_back(control->widget());
    for (QWidget *container : containers) {
        std::vector<QWidget *> order;
        for (const bool surface : {false, true})
            for (const auto &control : m_controls)
                if (control->widget() && control->widget()->parentWidget() == container
                    && windowless(control->type()) == surface)
                    order.push_back(control->widget());
        std::for_each(order.rbegin(), order.rend(), [](QWidget *widget) { widget->raise(); });
    }
}

void Form::chainTabOrder()
{
    std::stable_sort(m_tabStops.begin(), m_tabStops.end(),
                     [](const auto &a, const auto &b) { return a.second < b.second; });
    for (std::size_t i = 1; i < m_tabStops.size(); ++i)
        QWidget::setTabOrder(m_tabStops[i - 1].first->widget(), m_tabStops[i].first->widget());
}

void Form::focusFirstTabStop()
{
    for (const auto &[control, position] : m_tabStops) {
        QWidget *widget = control->widget();
        if (widget->isVisibleTo(this) && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::bind(const QString &source, Event event, const Handler &handler)
{
    if (event == Event::Load) {
        Q_ASSERT(source == objectName());
        m_load = handler;
        return;
    }
    bool bound = false;
    for (const auto &control : m_controls) {
        if (control->name() != source)
            continue;
        bound = true;
        if ((event == Event::Timer) != (control->type() == Type::Timer))
            qFatal("%s raises no such event", qPrintable(source));
        const auto index = static_cast<qint16>(control->index());
        const auto deliver = [this, handler, index] { dispatch(handler, index); };
        QObject *object = control->object();
        switch (control->type()) {
        case Type::Timer: connect(static_cast<QTimer *>(object), &QTimer::timeout, this, deliver); break;
        case Type::CommandButton:
        case Type::OptionButton:
            connect(static_cast<QAbstractButton *>(object), &QAbstractButton::clicked, this, deliver);
            break;
        case Type::PictureBox:
            connect(static_cast<PictureBox *>(object), &PictureBox::clicked, this, deliver);
            break;
        case Type::Label:
            connect(static_cast<LabelControl *>(object), &LabelControl::clicked, this, deliver);
            break;
        case Type::TextBox:
        case Type::Line:
        case Type::Frame: qFatal("%s raises no such event", qPrintable(source));
        }
    }
    if (!bound)
        qFatal("no control named %s", qPrintable(source));
}

void Form::dispatch(const Handler &handler, qint16 index)
{
    // Clicks that were already waiting when the program ended still arrive
    // from the queue; once ended, no handler runs, whatever the event.
    if (ended())
        return;
    try {
        handler(index);
    } catch (const Failure &failure) {
        report(failure);
    }
}

void Form::start()
{
    if (m_load)
        dispatch(m_load, -1);
    if (ended())
        return;
    // Qt leaves a new window at the screen's corner when no window manager
    // places it. A window manager's frame is known only once the window is
    // first exposed, so the window is centred by its client area first, and
    // by its frame as soon as that is known: at once where there is none to
    // wait for, else at the first expose.
    setGeometry(QRect(centredOnScreen(size()), size()));
    show();
    move(centredOnScreen(frameGeometry().size()));
    windowHandle()->installEventFilter(this);
    focusFirstTabStop();
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        watched->removeEventFilter(this);
        move(centredOnScreen(frameGeometry().size()));
    }
    return QWidget::eventFilter(watched, event);
}

// A window larger than the screen keeps its top-left corner on it: the caption
// and the controls nearest that corner stay within reach, where centring
// would push them off the screen.
QPoint Form::centredOnScreen(QSize frame) const
{
    const QRect area = screen()->availableGeometry();
    const QPoint centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame, area).topLeft();
    return {std::max(centred.x(), area.left()), std::max(centred.y(), area.top())};
}

void Form::messageBox(const QString &prompt)
{
    FaultPlan::check(messageBoxName, Operation::ShowMessage);
    showBox(QMessageBox::NoIcon, m_applicationTitle, prompt, this);
}

// The standard error report: show which operation failed, then end. The
// program is over from the moment it fails: its timer raises no more events
// while the report waits to be closed.
void Form::report(const Failure &failure)
{
    stopTimers();
    const QString text = u"Run-time error: %1."_s.arg(failure.message());
    std::fprintf(stderr, "%s\n", qPrintable(text));
    showBox(QMessageBox::Critical, m_applicationTitle, text, isVisible() ? this : nullptr);
    endProgram(1);
}

void Form::endProgram(int status)
{
    if (ended())
        return;
    m_exitStatus = status;
    stopTimers();
    hide();
    if (m_inEventLoop)
        QCoreApplication::exit(status);
}

void Form::stopTimers()
{
    for (const auto &control : m_controls)
        if (control->type() == Type::Timer)
            static_cast<QTimer *>(control->object())->stop();
}

// Closing the only window ends the program; no handler is asked.
void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram(0);
}

int run(Form &form)
{
    form.start();
    if (form.ended())
        return form.exitStatus();
    // The form ends the program itself, with the status it was given.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    form.m_inEventLoop = true;
    const int status = QCoreApplication::exec();
    form.m_inEventLoop = false;
    return status;
}

} // namespace host
