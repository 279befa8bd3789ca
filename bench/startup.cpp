// Starts the program's window and a bare Qt window as a user would, one after
// the other (ours, bare, ours, bare, ...), and reports for each the time from
// the start of the process to its first frame on the X server, the CPU time
// the process used until then and its peak resident memory.
//
//   bench_startup [--runs N] [--warmup N] OURS BARE [TEXT] [NAME=PROGRAM...]
//
// OURS, BARE and TEXT are the start-up benchmark's children (startup_window,
// startup_bare and startup_text); TEXT, a bare window with one line of text,
// is optional and runs third in each round. Further programs, such as builds
// of ours with one change each, run after them in every round under the names
// given, and are compared with the bare window and with ours. DISPLAY must
// name a running X server.
#include "common.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run
{
    double frameMs = 0;
    double cpuMs = 0;
    double peakMb = 0; // ru_maxrss from wait4
    double hwmMb = 0; // VmHWM as the child read it at its first frame
};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    std::exit(1);
}

double milliseconds(const timeval &time)
{
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

Run runOnce(const std::string &program)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);

    // The origin is taken as late as it can be: only the spawn itself lies
    // between it and the child's exec.
    char origin[32];
    const std::int64_t originNs = bench::monotonicNs();
    std::snprintf(origin, sizeof origin, "%lld", static_cast<long long>(originNs));
    char *argv[] = {const_cast<char *>(program.c_str()), origin, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        fail(program + ": " + std::strerror(spawned));

    std::string reply;
    const std::int64_t deadline = originNs + 20'000'000'000;
    for (;;) {
        const std::int64_t left = deadline - bench::monotonicNs();
        pollfd readable{out[0], POLLIN, 0};
        if (left <= 0 || poll(&readable, 1, int(left / 1'000'000) + 1) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail(program + " showed no frame within 20 s");
        }
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        reply.append(buffer, std::size_t(got));
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail(std::string("wait4: ") + std::strerror(errno));
    long long frameNs = -1;
    long hwmKb = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(reply.c_str(), "frame_ns=%lld hwm_kb=%ld", &frameNs, &hwmKb) != 2)
        fail(program + " ended without reporting a frame (status " + std::to_string(status) + ")");

    Run run;
    run.frameMs = double(frameNs) / 1e6;
    run.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    run.peakMb = double(usage.ru_maxrss) / 1024;
    run.hwmMb = double(hwmKb) / 1024;
    return run;
}

struct Program
{
    std::string name;
    std::string path;
};

template <typename Field>
void printPairs(const std::string &a, const std::vector<Run> &as, const std::string &b,
                const std::vector<Run> &bs, const char *unit, Field field)
{
    std::vector<double> ratios, differences;
    for (std::size_t i = 0; i < as.size(); ++i) {
        ratios.push_back(field(as[i]) / field(bs[i]));
        differences.push_back(field(as[i]) - field(bs[i]));
    }
    std::printf("  median of paired ratios %s/%s: %.3f; of paired differences: %+.2f %s\n", a.c_str(),
                b.c_str(), bench::spread(ratios).median, bench::spread(differences).median, unit);
}

// Every table has the same layout: the names of the programs indented in a
// column as wide as the longest of them, then one column for each figure,
// which its heading and its figures fill from the right.
constexpr int indent = 2;
constexpr std::size_t narrowestNames = 12;
constexpr int figureWidth = 10;

int nameWidth(const std::vector<Program> &programs)
{
    std::size_t width = narrowestNames;
    for (const Program &program : programs)
        width = std::max(width, program.name.size());
    return int(width);
}

template <typename Field>
void printFigure(const char *title, const char *unit, const std::vector<Program> &programs,
                 const std::vector<std::vector<Run>> &runs, Field field)
{
    const int names = nameWidth(programs);
    std::printf("%s (%s)\n", title, unit);
    std::printf("%*s%*s%*s%*s\n", indent + names, "", figureWidth, "min", figureWidth, "median", figureWidth,
                "max");
    for (std::size_t program = 0; program < runs.size(); ++program) {
        std::vector<double> values;
        for (const Run &run : runs[program])
            values.push_back(field(run));
        const bench::Spread s = bench::spread(values);
        std::printf("%*s%-*s%*.2f%*.2f%*.2f\n", indent, "", names, programs[program].name.c_str(),
                    figureWidth, s.min, figureWidth, s.median, figureWidth, s.max);
    }
    printPairs("ours", runs[0], "bare", runs[1], unit, field);
    for (std::size_t other = 2; other < runs.size(); ++other) {
        printPairs(programs[other].name, runs[other], "bare", runs[1], unit, field);
        printPairs("ours", runs[0], programs[other].name, runs[other], unit, field);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 30;
    int warmup = 3;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (argument == "--warmup" && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else if (const auto equals = argument.find('='); programs.size() >= 2 && equals != std::string::npos)
            programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        else
            programs.push_back({programs.empty()           ? "ours"
                                    : programs.size() == 1 ? "bare"
                                                           : "text",
                                argument});
    }
    if (programs.size() < 2 || runs < 1 || warmup < 0) {
        std::fprintf(stderr, "usage: %s [--runs N] [--warmup N] OURS BARE [TEXT] [NAME=PROGRAM...]\n",
                     argv[0]);
        return 2;
    }
    if (!std::getenv("DISPLAY"))
        fail("DISPLAY is not set: the children need an X server");

    // The first starts fill the page cache and font caches; a user's second
    // start finds them filled too.
    for (int i = 0; i < warmup; ++i)
        for (const Program &program : programs)
            runOnce(program.path);
    std::vector<std::vector<Run>> results(programs.size());
    for (int i = 0; i < runs; ++i)
        for (std::size_t program = 0; program < programs.size(); ++program)
            results[program].push_back(runOnce(programs[program].path));

    std::string order;
    for (const Program &program : programs)
        order += (order.empty() ? "" : "/") + program.name;
    std::printf("start-up: %d runs each, interleaved %s, after %d warm-up runs each\n\n", runs, order.c_str(),
                warmup);
    printFigure("first frame on the X server", "ms", programs, results,
                [](const Run &r) { return r.frameMs; });
    printFigure("CPU time, user+sys", "ms", programs, results, [](const Run &r) { return r.cpuMs; });
    printFigure("peak resident (wait4)", "MB", programs, results, [](const Run &r) { return r.peakMb; });
    printFigure("peak resident (VmHWM)", "MB", programs, results, [](const Run &r) { return r.hwmMb; });
    return 0;
}
