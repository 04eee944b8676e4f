#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

namespace hearthline {

/// Times the same piece of work again and again.
class Stopwatch {
public:
    enum class Clock : clockid_t {
        /// The processor time of this thread, to which other programs add little.
        Processor = CLOCK_THREAD_CPUTIME_ID,
        Wall = CLOCK_MONOTONIC
    };

    explicit Stopwatch(Clock clock) : _clock(clock) {}

    /// Gives the seconds that it took.
    template <class Work>
    double Time(Work work) {
        const double start = Now();
        work();
        return _laps.emplace_back(Now() - start);
    }

    double TotalSeconds() const;
    double MeanMilliseconds() const;
    /// The time that this share of the laps stayed within.
    double MillisecondsOf(double share) const;
    double MedianMilliseconds() const { return MillisecondsOf(0.5); }

private:
    double Now() const;

    Clock _clock;
    std::vector<double> _laps;
};

}  // namespace hearthline
