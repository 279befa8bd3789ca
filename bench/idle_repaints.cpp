// The idle window seen from inside: the program's window, started as
// app/main.cpp starts it, with an application-wide event filter that stamps
// every tick of the link's timer and counts every widget's paint events
// between ticks. The link's blink should repaint the link and the line that
// lies across it, and nothing else.
//
//   idle_repaints [--ticks N] [--skip N] [--active]
//
// Without a window manager nothing activates the window; --active asks for
// the activation a desktop gives a newly shown window, so that the focused
// control behaves as it would there.
#include "common.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A widget's control key, or for a widget that a control is built from (a
// text box's viewport, a scroll bar) the key of the control and its class.
QString nameOf(const QObject *object)
{
    if (!object->objectName().isEmpty())
        return object->objectName();
    QString name = QString::fromLatin1(object->metaObject()->className());
    for (const QObject *parent = object->parent(); parent; parent = parent->parent())
        if (!parent->objectName().isEmpty())
            return parent->objectName() + u'/' + name;
    return name;
}

class IdleWatch : public QObject
{
public:
    IdleWatch(FrmHelp &window, int ticks, int skip)
        : m_window(window)
        , m_ticks(ticks)
        , m_skip(skip)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && watched->objectName() == u"Timer1"_s
            && qobject_cast<QTimer *>(watched))
            tick();
        else if (event->type() == QEvent::Paint && m_counting && watched->isWidgetType()) {
            const QString name = nameOf(watched);
            ++m_paints[name];
            if (name == u"lblMenu"_s && !m_labelPaintedThisTick) {
                m_labelPaints.push_back(bench::monotonicNs());
                m_labelPaintedThisTick = true;
            }
        }
        return false;
    }

private:
    void tick()
    {
        const std::int64_t now = bench::monotonicNs();
        ++m_seen;
        m_labelPaintedThisTick = false;
        if (m_seen <= m_skip)
            return;
        if (m_seen == m_skip + 1) {
            m_counting = true;
            m_ticksAt.push_back(now);
            return;
        }
        m_ticksAt.push_back(now);
        if (int(m_ticksAt.size()) == m_ticks + 1) {
            m_counting = false;
            report();
            m_window.endProgram(0);
        }
    }

    static void printPeriods(const char *what, const std::vector<std::int64_t> &times)
    {
        std::vector<double> periods;
        double worst = 0;
        for (std::size_t i = 1; i < times.size(); ++i) {
            periods.push_back(double(times[i] - times[i - 1]) / 1e6);
            worst = std::max(worst, std::abs(periods.back() - 500.0));
        }
        const bench::Spread s = bench::spread(periods);
        std::printf(
            "  %-22s mean %.3f ms (%+.3f %% of 500 ms), min %.3f, max %.3f, worst deviation %.3f ms\n", what,
            s.mean, (s.mean / 500 - 1) * 100, s.min, s.max, worst);
    }

    void report() const
    {
        std::printf("idle, inside the window (%s): %d ticks of the link's timer after %d skipped\n",
                    m_window.isActiveWindow() ? "active" : "not active", m_ticks, m_skip);
        printPeriods("timer period", m_ticksAt);
        printPeriods("link repaint period", m_labelPaints);
        std::printf("  paint events per tick:\n");
        int others = 0;
        for (const auto &[name, count] : m_paints) {
            std::printf("    %-28s %.2f\n", qPrintable(name), double(count) / m_ticks);
            if (name != u"lblMenu"_s && name != u"Line1"_s)
                others += count;
        }
        std::printf("    %-28s %.2f\n", "(all but lblMenu and Line1)", double(others) / m_ticks);
        std::fflush(stdout);
    }

    FrmHelp &m_window;
    const int m_ticks;
    const int m_skip;
    int m_seen = 0;
    bool m_counting = false;
    bool m_labelPaintedThisTick = false;
    std::vector<std::int64_t> m_ticksAt;
    std::vector<std::int64_t> m_labelPaints;
    std::map<QString, int> m_paints;
};

} // namespace

int main(int argc, char *argv[])
{
    int ticks = 60;
    int skip = 2;
    bool active = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument = argv[i];
        if (argument == "--ticks" && i + 1 < argc)
            ticks = std::atoi(argv[++i]);
        else if (argument == "--skip" && i + 1 < argc)
            skip = std::atoi(argv[++i]);
        else if (argument == "--active")
            active = true;
    }
    QApplication application(argc, argv);
    applyProjectRecords();
    FrmHelp window;
    IdleWatch watch(window, std::max(ticks, 2), std::max(skip, 0));
    application.installEventFilter(&watch);
    if (active)
        QTimer::singleShot(0, &window, [&window] { window.activateWindow(); });
    return host::run(window);
}
