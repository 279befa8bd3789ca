// A private X server, for what only a real display shows: started with
// -displayfd, it picks a free display itself, so parallel runs never collide.
#pragma once

#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QTest>

namespace support {

using namespace Qt::Literals::StringLiterals;

// A real X server of the given size on a display of its own choosing, and
// optionally openbox managing it; both end with the object.
class XDisplay
{
public:
    XDisplay(QSize size, bool windowManager)
    {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty()) {
            m_missing = u"Xvfb is not installed"_s;
            return;
        }
        m_server.start(xvfb,
                       {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s,
                        u"%1x%2x24"_s.arg(size.width()).arg(size.height())});
        if (!m_server.waitForStarted()
            || !QTest::qWaitFor(
                [this] { return m_server.canReadLine() || m_server.state() != QProcess::Running; }, 20000)
            || !m_server.canReadLine()) {
            m_missing = u"Xvfb did not start: "_s + QString::fromLocal8Bit(m_server.readAllStandardError());
            return;
        }
        m_display = u":"_s + QString::fromLatin1(m_server.readLine().trimmed());
        if (!windowManager)
            return;
        const QString openbox = QStandardPaths::findExecutable(u"openbox"_s);
        if (openbox.isEmpty()) {
            m_missing = u"openbox is not installed"_s;
            return;
        }
        m_manager.setProcessEnvironment(environment());
        m_manager.start(openbox, {});
        // The window manager announces itself on the root window once it manages it.
        const auto managing = [this] {
            QProcess query;
            query.setProcessEnvironment(environment());
            query.start(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s});
            return query.waitForFinished() && query.readAllStandardOutput().contains("window id");
        };
        if (!QTest::qWaitFor(managing, 20000))
            m_missing = u"openbox did not start"_s;
    }
    ~XDisplay()
    {
        for (QProcess *process : {&m_manager, &m_server}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    QString missing() const { return m_missing; }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment result = QProcessEnvironment::systemEnvironment();
        result.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        result.insert(u"DISPLAY"_s, m_display);
        return result;
    }

private:
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    QString m_missing;
};

} // namespace support
