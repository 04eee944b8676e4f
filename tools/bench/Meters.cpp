/*
 * Keeps each lap in seconds and works out totals, means and shares from the list when asked. The
 * clock is chosen at construction.
 */
#include "bench/Meters.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <numeric>

namespace hearthline {
namespace {

constexpr double kMillisecondsPerSecond = 1e3;
constexpr double kNanosecondsPerSecond = 1e9;

}  // namespace

double Stopwatch::TotalSeconds() const {
    return std::accumulate(_laps.begin(), _laps.end(), 0.0);
}

double Stopwatch::MeanMilliseconds() const {
    // At least one lap is needed, as the total is divided by their number.
    return TotalSeconds() / SizeOf(_laps) * kMillisecondsPerSecond;
}

double Stopwatch::MillisecondsOf(double share) const {
    std::vector<double> sorted = _laps;
    std::sort(sorted.begin(), sorted.end());
    // With 600 laps, a share of 0.99 gives 593.01 and so index 593; half of 5 laps gives index 2,
    // the middle.
    return At(sorted, static_cast<int>(share * (SizeOf(sorted) - 1))) * kMillisecondsPerSecond;
}

double Stopwatch::Now() const {
    timespec now{};
    clock_gettime(static_cast<clockid_t>(_clock), &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / kNanosecondsPerSecond;
}

}  // namespace hearthline
