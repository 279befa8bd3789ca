#include "widgets.h"

#include "startup.h"

#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace host {

QColor toQColor(quint32 color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

namespace {

// A built-in picture that cannot be read is a broken build, not a state the
// window can show: stop at once and say which picture, as for a built-in text.
[[noreturn]] void unreadablePicture(const QString &resource)
{
    qFatal("built-in picture %s cannot be read: %s", qPrintable(resource),
           QFile::exists(resource) ? "it is not a complete 24-bit uncompressed bitmap"
                                   : "there is no such file");
}

// The text that a clipboard or a drag offers, empty when it offers none. As
// in Qt's own plain text box, an offer of rich text alone is refused: it is
// asked on every movement of a drag, too often to parse the markup each time.
// Qt 6.4's own paste crashes on an offer with no formats at all, as a fresh X
// display's clipboard is, so it never sees one.
QString offeredText(const QMimeData *source)
{
    return source && source->hasText() ? source->text() : QString();
}

} // namespace

StandardEvents::StandardEvents(Type type, QWidget *control)
    : QObject(control)
    , m_type(type)
{
    control->installEventFilter(this);
}

bool StandardEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        if (!static_cast<QWidget *>(watched)->toolTip().isEmpty())
            return false;
        // Answered here, the request goes no further up; a tip still showing
        // from another control belongs to that control and goes.
        QToolTip::hideText();
        return true;
    case QEvent::MouseButtonDblClick:
        // Qt would treat the double click as a second press.
        return m_type != Type::CommandButton;
    default: return false;
    }
}

void ClickTracker::press(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

bool ClickTracker::release(QWidget *widget, QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && widget->rect().contains(event->position().toPoint());
    m_pressed = false;
    return click;
}

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void TextBox::setContentSource(const QString &resource)
{
    m_source = resource;
}

void TextBox::readContent()
{
    if (m_source.isEmpty())
        return;
    QFile file(m_source);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("built-in content %s is missing", qPrintable(m_source));
    m_source.clear();
    setText(QString::fromLatin1(file.readAll()));
}

QString TextBox::text()
{
    readContent();
    return toPlainText().replace(u'\n', u"\r\n"_s);
}

void TextBox::setText(const QString &text)
{
    m_source.clear();
    setPlainText(QString(text).replace(u"\r\n"_s, u"\n"_s));
}

void TextBox::showEvent(QShowEvent *event)
{
    readContent();
    QPlainTextEdit::showEvent(event);
}

bool TextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return !offeredText(source).isEmpty();
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (const QString text = offeredText(source); !text.isEmpty())
        insertPlainText(QString(text).replace(u"\r\n"_s, u"\n"_s));
    // As Qt's own insertion ends: the keys and a drop bring the caret into
    // view themselves, but the context menu's Paste and the middle click's
    // would leave it, and the pasted text, below the box's lower edge.
    ensureCursorVisible();
}

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::setPictureSource(const QString &resource)
{
    m_source = resource;
    m_picture = QPixmap();
    update();
}

QSize PictureBox::pictureSize() const
{
    if (!m_picture.isNull())
        return m_picture.size();
    if (m_source.isEmpty())
        return {};
    const QSize size = takePictureSize(m_source);
    if (!size.isValid())
        unreadablePicture(m_source);
    return size;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_source.isEmpty())
        return;
    if (m_picture.isNull()) {
        QImage image = takePicture(m_source);
        if (image.isNull())
            unreadablePicture(m_source);
        m_picture = QPixmap::fromImage(std::move(image));
    }
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    QFrame::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(this, event))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

LabelControl::LabelControl(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LabelControl::setBackColor(quint32 color)
{
    // The value is kept as given, so that it reads back unchanged; only what is
    // painted depends on whether it names a system colour.
    m_backColor = color;
    setColour(this, QPalette::Window,
              color & 0xFF000000 ? parentWidget()->palette().color(QPalette::Window) : toQColor(color));
}

void LabelControl::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    QLabel::mousePressEvent(event);
}

void LabelControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(this, event))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

LineControl::LineControl(QWidget *parent, QLine ends, QColor color)
    : QWidget(parent)
    , m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect box = QRect(ends.p1(), ends.p2()).normalized();
    setGeometry(box);
    m_ends = ends.translated(-box.topLeft());
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_color);
    painter.drawLine(m_ends);
}

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{ }

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace host
