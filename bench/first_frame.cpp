#include "first_frame.h"

#include "common.h"

#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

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

std::int64_t firstFrameOrigin(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ORIGIN_NS (started by bench_startup)\n", argv[0]);
        std::exit(2);
    }
    return std::strtoll(argv[1], nullptr, 10);
}

void reportFirstFrame(std::int64_t originNs)
{
    QGuiApplication::sync();
    const std::int64_t frame = bench::monotonicNs() - originNs;
    std::printf("frame_ns=%lld hwm_kb=%ld\n", static_cast<long long>(frame), highWaterKb());
    std::fflush(stdout);
    // Tearing the window down is not part of a start-up.
    std::_Exit(0);
}
