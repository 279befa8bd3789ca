// Watches the real program idle on its start screen from outside: its CPU
// time and resident memory over a stretch of time, and the period of the
// link's blink as the X server sees it.
//
//   bench_idle [--seconds N] [--settle N] [--no-focus] PROGRAM
//
// Once the window shows, the tool gives it the input focus, as a desktop's
// window manager does with a new window, so that the program idles as it
// would there: active, with the caret of its focused text box running.
//
// The blink is timed on the screen itself: the tool finds a pixel of the
// window that alternates between the link's two colours and reads that one
// pixel back from the server every millisecond (GetImage), stamping each
// change. The program takes no part in this, so its CPU figure is its own.
// DISPLAY must name a running X server with no window manager.
#include "common.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The link's two backgrounds as a 24-bit visual holds them (0xRRGGBB).
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t yellow = 0xFFFF00;
constexpr std::int64_t blinkNs = 500'000'000;
constexpr std::int64_t pollNs = 1'000'000;

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "bench_idle: %s\n", what.c_str());
    std::exit(1);
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T *raw)
{
    return Reply<T>(raw, &std::free);
}

void sleepUntil(std::int64_t ns)
{
    const timespec until{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) { }
}

// CPU time of every thread of the process, from the scheduler's own account
// in nanoseconds; /proc/PID/stat counts only in clock ticks, too coarse for
// the few milliseconds an idle window spends.
std::int64_t schedulerCpuNs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::int64_t total = 0;
    DIR *directory = opendir(tasks.c_str());
    if (!directory)
        fail("cannot read " + tasks);
    while (const dirent *entry = readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu)
            total += onCpu;
    }
    closedir(directory);
    return total;
}

// utime + stime in clock ticks, which also counts threads that have ended:
// the cross-check of the figure above.
double statCpuMs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t afterName = text.rfind(')');
    if (afterName == std::string::npos)
        fail("cannot read the program's /proc/PID/stat");
    // Fields from the state on; utime and stime are the 12th and 13th of them.
    std::vector<std::string> fields;
    std::size_t at = afterName + 2;
    while (at < text.size()) {
        const std::size_t end = text.find(' ', at);
        fields.push_back(text.substr(at, end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    if (fields.size() < 13)
        fail("short /proc/PID/stat");
    const double ticks = std::stod(fields[11]) + std::stod(fields[12]);
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

long statusKb(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::size_t length = std::strlen(field);
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
    return -1;
}

class Display
{
public:
    Display()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            fail("cannot connect to the X server named by DISPLAY");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
        const char name[] = "_NET_WM_PID";
        auto atom = reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr));
        if (!atom)
            fail("cannot intern _NET_WM_PID");
        m_pidAtom = atom->atom;
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // The mapped top-level window that the process says is its own.
    std::optional<xcb_window_t> windowOf(pid_t pid) const
    {
        auto tree = reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        if (!tree)
            return std::nullopt;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            auto attributes = reply(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            auto property = reply(xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, children[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (property && xcb_get_property_value_length(property.get()) == 4
                && *static_cast<const std::uint32_t *>(xcb_get_property_value(property.get()))
                    == std::uint32_t(pid))
                return children[i];
        }
        return std::nullopt;
    }

    void focus(xcb_window_t window) const
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    std::pair<int, int> size(xcb_window_t window) const
    {
        auto geometry
            = reply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        if (!geometry)
            fail("the program's window went away");
        return {geometry->width, geometry->height};
    }

    // The pixels of a rectangle of the window as 0xRRGGBB.
    std::vector<std::uint32_t> grab(xcb_window_t window, int x, int y, int width, int height) const
    {
        auto image = reply(xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(x), std::int16_t(y),
                          std::uint16_t(width), std::uint16_t(height), ~0u),
            nullptr));
        if (!image)
            fail("GetImage failed: the program's window went away");
        const std::size_t count = std::size_t(width) * std::size_t(height);
        if (image->depth != 24 || std::size_t(xcb_get_image_data_length(image.get())) != count * 4)
            fail("the screen is not 24 bits deep in 32-bit pixels: start Xvfb with -screen 0 1280x1024x24");
        std::vector<std::uint32_t> pixels(count);
        std::memcpy(pixels.data(), xcb_get_image_data(image.get()), count * 4);
        for (std::uint32_t &pixel : pixels)
            pixel &= 0xFFFFFF;
        return pixels;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
};

struct Point
{
    int x;
    int y;
};

// A pixel that was white in one grab and yellow in the other (or the other
// way round), and whose four neighbours did the same: inside the link's
// background, clear of its text and of the line across it.
std::optional<Point> blinkingPixel(const std::vector<std::uint32_t> &a, const std::vector<std::uint32_t> &b,
                                   int width, int height)
{
    const auto toggled = [&](int x, int y) {
        const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
        return (a[i] == white && b[i] == yellow) || (a[i] == yellow && b[i] == white);
    };
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x)
            if (toggled(x, y) && toggled(x - 1, y) && toggled(x + 1, y) && toggled(x, y - 1)
                && toggled(x, y + 1))
                return Point{x, y};
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    double seconds = 30;
    double settle = 2;
    bool focus = true;
    std::string program;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (argument == "--settle" && i + 1 < argc)
            settle = std::atof(argv[++i]);
        else if (argument == "--no-focus")
            focus = false;
        else
            program = argument;
    }
    if (program.empty() || seconds <= 0) {
        std::fprintf(stderr, "usage: %s [--seconds N] [--settle N] [--no-focus] PROGRAM\n", argv[0]);
        return 2;
    }
    Display display;

    char *programArgv[] = {const_cast<char *>(program.c_str()), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, programArgv, environ))
        fail(program + ": " + std::strerror(error));
    const auto stop = [pid] {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    };

    std::optional<xcb_window_t> window;
    const std::int64_t started = bench::monotonicNs();
    while (!(window = display.windowOf(pid))) {
        if (bench::monotonicNs() - started > 20'000'000'000) {
            stop();
            fail("the program showed no window within 20 s");
        }
        usleep(10'000);
    }
    const std::int64_t shown = bench::monotonicNs();
    if (focus)
        display.focus(*window);
    const auto [width, height] = display.size(*window);

    // Grabs the whole window until the link has changed colour between two
    // grabs; three blinks' time is plenty.
    std::optional<Point> pixel;
    std::vector<std::uint32_t> before = display.grab(*window, 0, 0, width, height);
    while (!pixel && bench::monotonicNs() - shown < 3 * 3 * blinkNs) {
        usleep(100'000);
        std::vector<std::uint32_t> after = display.grab(*window, 0, 0, width, height);
        pixel = blinkingPixel(before, after, width, height);
        before = std::move(after);
    }
    if (!pixel) {
        stop();
        fail("no pixel of the window alternates between white and yellow: is the link blinking?");
    }
    const auto sample = [&] { return display.grab(*window, pixel->x, pixel->y, 1, 1).front(); };

    sleepUntil(shown + std::int64_t(settle * 1e9));
    const long rssBefore = statusKb(pid, "VmRSS");
    const std::int64_t cpuBefore = schedulerCpuNs(pid);
    const double statBefore = statCpuMs(pid);
    const std::int64_t from = bench::monotonicNs();
    const std::int64_t until = from + std::int64_t(seconds * 1e9);

    std::vector<std::int64_t> changes;
    long rssMax = rssBefore;
    std::uint32_t colour = sample();
    std::int64_t next = from;
    std::int64_t nextMemory = from + 1'000'000'000;
    while (next < until) {
        next += pollNs;
        sleepUntil(next);
        const std::int64_t asked = bench::monotonicNs();
        const std::uint32_t now = sample();
        if (now != colour) {
            changes.push_back(asked);
            colour = now;
        }
        if (asked >= nextMemory) {
            rssMax = std::max(rssMax, statusKb(pid, "VmRSS"));
            nextMemory += 1'000'000'000;
        }
    }
    const std::int64_t to = bench::monotonicNs();
    const std::int64_t cpuAfter = schedulerCpuNs(pid);
    const double statAfter = statCpuMs(pid);
    const long rssAfter = statusKb(pid, "VmRSS");
    const long hwm = statusKb(pid, "VmHWM");
    rssMax = std::max(rssMax, rssAfter);
    stop();

    const double spanS = double(to - from) / 1e9;
    const double cpuMs = double(cpuAfter - cpuBefore) / 1e6;
    std::printf("idle on the start screen (%s): %.1f s, from %.1f s after the window showed\n",
                focus ? "window focused" : "window not focused", spanS, settle);
    std::printf("  CPU time           %8.2f ms  = %.3f %% of one core"
                "  (clock-tick count: %.0f ms)\n",
                cpuMs, cpuMs / (spanS * 1e3) * 100, statAfter - statBefore);
    std::printf("  resident           %8.2f MB at the start, %.2f MB at the end, %.2f MB at most;"
                " high-water mark %.2f MB\n",
                double(rssBefore) / 1024, double(rssAfter) / 1024, double(rssMax) / 1024, double(hwm) / 1024);

    std::vector<double> periods, deviations;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        periods.push_back(double(changes[i] - changes[i - 1]) / 1e6);
        deviations.push_back(std::abs(periods.back() - double(blinkNs) / 1e6));
    }
    if (periods.empty())
        fail("the link did not blink while it was watched");
    const bench::Spread period = bench::spread(periods);
    std::printf("  blink on screen    %zu changes of colour, pixel (%d, %d) polled every %.0f ms\n",
                changes.size(), pixel->x, pixel->y, double(pollNs) / 1e6);
    std::printf(
        "    period           mean %.3f ms (%+.3f %% of 500 ms), median %.3f ms, min %.3f ms, max %.3f "
        "ms\n",
        period.mean, (period.mean / 500.0 - 1) * 100, period.median, period.min, period.max);
    std::printf("    worst deviation  %.3f ms from 500 ms\n", bench::spread(deviations).max);
    return 0;
}
