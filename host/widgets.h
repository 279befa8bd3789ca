// The Qt widgets behind each type of control. They know nothing of handlers:
// a click becomes a signal that the form routes to the bound handler.
#pragma once

#include "description.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace host {

QColor toQColor(quint32 color); // 0x00BBGGRR

// Gives the widget its own colour for one role of its palette.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// A colour with its top byte set names one of the system's colours rather than
// a mixture; this one is the standard background of a window's surface.
inline constexpr quint32 standardBackColor = 0x8000000F;

// The runtime's standard answers to a control's events, the same for every
// control of a type: a tool tip shows only on a control that has one (Qt would
// hand the request on to the container and show the container's), and a
// double click is one Click and then a DblClick, except on a command button,
// which raises Click for each press.
class StandardEvents : public QObject
{
    Q_OBJECT
public:
    // Watches the control's widget for as long as it lives.
    StandardEvents(Type type, QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Type m_type;
};

// Tracks a press and release of the left button inside a widget: the
// runtime's Click for controls that are not buttons.
class ClickTracker
{
public:
    void press(QMouseEvent *event);
    bool release(QWidget *widget, QMouseEvent *event);

private:
    bool m_pressed = false;
};

// Holds CR LF text, as the program's code sees it; the editor underneath works in LF.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);

    // The built-in text is read when the box first shows or its text is used,
    // so that the texts of hidden panels cost nothing at start-up.
    void setContentSource(const QString &resource);
    QString text();
    void setText(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    // Paste, the X selection's middle-click paste and drop all come through
    // here: the box takes text only, as plain text, and shows where it ends.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void readContent();

    QString m_source;
};

class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);

    // The picture is read when first painted, so that the pictures of hidden
    // panels cost nothing at start-up.
    void setPictureSource(const QString &resource);
    QSize pictureSize() const;
    static constexpr int border = 2;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_source;
    QPixmap m_picture;
    ClickTracker m_click;
};

class LabelControl : public QLabel
{
    Q_OBJECT
public:
    explicit LabelControl(QWidget *parent);

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 color);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    quint32 m_backColor = standardBackColor;
    ClickTracker m_click;
};

// A line lies on its container's surface and takes no clicks: they go to
// whatever is beneath it. It covers the box between its end points, both
// drawn, given in its container's pixels.
class LineControl : public QWidget
{
    Q_OBJECT
public:
    LineControl(QWidget *parent, QLine ends, QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine m_ends; // in the line's own pixels
    QColor m_color;
};

// Takes a click anywhere in its rectangle, not only on the indicator and
// text, so that neighbouring options that overlap share no dead strip.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    OptionButton(const QString &caption, QWidget *parent);

protected:
    bool hitButton(const QPoint &pos) const override;
};

} // namespace host
