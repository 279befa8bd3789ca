// Shared by the window's tests: finding controls, clicking at places given in
// twips, and answering the modal boxes that handlers open.
#pragma once

#include "host/form.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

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

// A state is given as changes from the start: "-picMenu" hides, "+txtHelp" shows.
inline void setShown(host::Form &form, const QStringList &changes)
{
    for (const QString &change : changes)
        form.control(change.mid(1)).setVisible(change.startsWith(u'+') ? host::True : host::False);
}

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
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }

    QList<ShownBox> boxes;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const auto buttons = box->buttons();
        boxes.append({box->windowTitle(), box->text(), box->icon(), int(buttons.size()),
                      buttons.size() == 1 && box->standardButton(buttons.first()) == QMessageBox::Ok,
                      std::any_of(buttons.begin(), buttons.end(),
                                  [](const QAbstractButton *button) { return !button->icon().isNull(); })});
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    }

    QTimer m_timer;
};

// A fresh window for every test function, started as the program starts it.
class WindowTest : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase() { applyProjectRecords(); }
    void init()
    {
        m_window = std::make_unique<FrmHelp>();
        m_window->start();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

protected:
    QWidget *widget(const QString &key) const { return m_window->findChild<QWidget *>(key); }

    std::unique_ptr<FrmHelp> m_window;
};

} // namespace support
