// A handle on one control of a form, with the operations that handlers may
// use. Every operation either succeeds or throws host::Failure; the form's
// event dispatch turns a Failure into the standard error report.
#pragma once

#include "description.h"

#include <QString>

class QObject;
class QWidget;

namespace host {

// The runtime's boolean: True is all bits set, so Not of one gives the other.
using Boolean = qint16;
inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

inline Boolean Not(Boolean value)
{
    return static_cast<Boolean>(~value);
}

enum class Operation {
    GetControl,
    ReadVisible,
    WriteVisible,
    WriteLeft,
    WriteTop,
    ReadText,
    WriteText,
    ReadBackColor,
    WriteBackColor,
    WriteEnabled,
    ShowMessage,
};

QString operationName(Operation operation);

// What a failure names the message box by: it belongs to no control.
inline const QString messageBoxName = QStringLiteral("MsgBox");

struct Failure
{
    QString target; // a control's name, "frmHelp(3)" style for array elements
    Operation operation;

    QString message() const;
};

class Control
{
public:
    // The inset is what lies between the container's outer and inner corner,
    // in pixels: a picture box's border.
    Control(const ControlDescription &description, QObject *object, int inset);

    QString key() const; // the name, with the index of an array element
    const QString &name() const { return m_name; }
    int index() const { return m_index; }
    Type type() const { return m_type; }
    QWidget *widget() const; // null for a timer
    QObject *object() const { return m_object; }

    Boolean visible() const;
    void setVisible(Boolean value);
    float left() const { return m_left; }
    float top() const { return m_top; }
    void setLeft(float twips);
    void setTop(float twips);
    QString text() const; // CR LF line ends
    void setText(const QString &text);
    quint32 backColor() const;
    void setBackColor(quint32 color);
    void setEnabled(Boolean value);

private:
    void check(Operation operation, bool supported) const;
    void place();

    QString m_name;
    int m_index;
    Type m_type;
    QObject *m_object;
    float m_left;
    float m_top;
    int m_inset;
};

QString controlKey(const QString &name, int index);

} // namespace host
