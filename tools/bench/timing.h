/*
 * Times a piece of work by the wall's clock and the thread's at once, and reduces a series of such
 * times to one number.
 */
#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace bm {

inline double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// In milliseconds. A busy machine stretches the wall's time far more than the thread's.
struct Cost {
    double wall, thread;
};

Cost CostOf(auto&& work) {
    // The wall's clock is read first here and last below, so its span encloses the thread's.
    const Cost start{Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
    work();
    const double thread = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start.thread;
    return {Milliseconds(CLOCK_MONOTONIC) - start.wall, thread};
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the middle two: 1, 2, 3, 4 yields 3. An empty list throws.
    return values.at(values.size() / 2);
}

inline double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / values.size();
}

}  // namespace bm
