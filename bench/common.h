// What the benchmark's programs share: one clock, and the order statistics
// their reports print.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

namespace bench {

// CLOCK_MONOTONIC is one clock for every process on the machine, so a time
// the parent takes before it starts a child and a time the child takes
// measure one interval.
inline std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Spread
{
    double min = 0;
    double median = 0;
    double max = 0;
    double mean = 0;
};

inline Spread spread(std::vector<double> values)
{
    Spread result;
    if (values.empty())
        return result;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    result.min = values.front();
    result.max = values.back();
    result.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    double sum = 0;
    for (double value : values)
        sum += value;
    result.mean = sum / double(n);
    return result;
}

} // namespace bench
