#include "first_frame.h"

#include "common.h"

#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::int64_t originFrom(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ORIGIN_NS (started by bench_startup)\n", argv[0]);
        std::exit(2);
    }
    return std::strtoll(argv[1], nullptr, 10);
}

// The high-water mark as the process sees it, to check the figure its parent
// gets from wait4().
long highWaterKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

FirstFrameApplication::FirstFrameApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_originNs(originFrom(argc, argv))
{ }

bool FirstFrameApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::Paint && receiver->isWidgetType())
        m_painted = true;
    // Events nest (the Expose of the window delivers the Paint events of its
    // widgets); the frame is complete when the outermost delivery returns.
    ++m_depth;
    const bool result = QApplication::notify(receiver, event);
    --m_depth;
    if (m_depth == 0 && m_painted)
        reportAndExit();
    return result;
}

void FirstFrameApplication::reportAndExit()
{
    QGuiApplication::sync();
    const std::int64_t frame = bench::monotonicNs() - m_originNs;
    std::printf("frame_ns=%lld hwm_kb=%ld\n", static_cast<long long>(frame), highWaterKb());
    std::fflush(stdout);
    // Tearing the window down is not part of a start-up.
    std::_Exit(0);
}
