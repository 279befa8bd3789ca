/*
 * Each control operation runs in two steps. First, check consults the installed fault plan and
 * then asks whether this control's type supports the operation, and it throws a Failure if either
 * says no. Only after that is the stored object cast to its concrete class. Left and top are kept
 * in twips and turned into pixels, plus the container's inset, on every move.
 */
#include "control.h"

#include "faults.h"
#include "widgets.h"

#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace host {

// Any negative index gives the bare name; the name Text1 with index 3 gives Text1(3).
QString controlKey(const QString &name, int index)
{
    return index < 0 ? name : u"%1(%2)"_s.arg(name).arg(index);
}

QString operationName(Operation operation)
{
    switch (operation) {
    case Operation::GetControl: return u"getting"_s;
    case Operation::ReadVisible: return u"reading Visible of"_s;
    case Operation::WriteVisible: return u"setting Visible of"_s;
    case Operation::WriteLeft: return u"setting Left of"_s;
    case Operation::WriteTop: return u"setting Top of"_s;
    case Operation::ReadText: return u"reading Text of"_s;
    case Operation::WriteText: return u"setting Text of"_s;
    case Operation::ReadBackColor: return u"reading BackColor of"_s;
    case Operation::WriteBackColor: return u"setting BackColor of"_s;
    case Operation::WriteEnabled: return u"setting Enabled of"_s;
    case Operation::ShowMessage: return u"showing"_s;
    }
    Q_UNREACHABLE();
}

// The operation's phrase comes first: WriteText on Text1 reads "setting Text of Text1 failed".
QString Failure::message() const
{
    return u"%1 %2 failed"_s.arg(operationName(operation), target);
}

Control::Control(const ControlDescription &description, QObject *object, int inset)
    : m_name(description.name)
    , m_index(description.index)
    , m_type(description.type)
    , m_object(object)
    , m_left(float(description.left))
    , m_top(float(description.top))
    , m_inset(inset)
{ }

QString Control::key() const
{
    return controlKey(m_name, m_index);
}

QWidget *Control::widget() const
{
    return m_type == Type::Timer ? nullptr : static_cast<QWidget *>(m_object);
}

// A planned fault is raised before the support test, so it fires even for an operation this type
// supports.
void Control::check(Operation operation, bool supported) const
{
    FaultPlan::check(key(), operation);
    if (!supported)
        throw Failure{key(), operation};
}

// Visible is the control's own setting: a control inside a hidden container
// keeps True.
Boolean Control::visible() const
{
    // The check throws when there is no widget, so the dereference below only runs for a real one.
    check(Operation::ReadVisible, widget() != nullptr);
    return widget()->isHidden() ? False : True;
}

void Control::setVisible(Boolean value)
{
    check(Operation::WriteVisible, widget() != nullptr);
    widget()->setVisible(value != False);
}

void Control::setLeft(float twips)
{
    // Lines are refused because they are placed by their end points, not by a box.
    check(Operation::WriteLeft, widget() != nullptr && m_type != Type::Line);
    m_left = twips;
    place();
}

void Control::setTop(float twips)
{
    check(Operation::WriteTop, widget() != nullptr && m_type != Type::Line);
    m_top = twips;
    place();
}

void Control::place()
{
    // With an inset of 2 and a Left of 300 twips, the widget moves to x = 2 + 20 = 22.
    widget()->move(m_inset + toPixels(m_left), m_inset + toPixels(m_top));
}

QString Control::text() const
{
    check(Operation::ReadText, m_type == Type::TextBox);
    return static_cast<TextBox *>(m_object)->text();
}

void Control::setText(const QString &text)
{
    check(Operation::WriteText, m_type == Type::TextBox);
    static_cast<TextBox *>(m_object)->setText(text);
}

quint32 Control::backColor() const
{
    check(Operation::ReadBackColor, m_type == Type::Label);
    return static_cast<LabelControl *>(m_object)->backColor();
}

void Control::setBackColor(quint32 color)
{
    check(Operation::WriteBackColor, m_type == Type::Label);
    static_cast<LabelControl *>(m_object)->setBackColor(color);
}

void Control::setEnabled(Boolean value)
{
    check(Operation::WriteEnabled, m_type == Type::Timer);
    // The check above admits only a timer, which makes this cast hold.
    auto *timer = static_cast<QTimer *>(m_object);
    // Enabling a running timer leaves its count alone.
    if (value == False)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

} // namespace host
