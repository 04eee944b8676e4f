#include "platform/reactive/Timers.h"

#include "platform/core/Guard.h"
#include "platform/core/Static.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace hearthline::Timers {
namespace {

/// A timer that has fallen further behind than this drops the rest of its ticks.
constexpr int kMostTicksInAFrame = 1000;

struct Timer {
    Clock clock;
    double period;
    double due;
    std::int64_t startFrame;
    /// One of the two: a one-shot timer ends with its first tick, with no stream of operators in between.
    std::optional<Observer<int>> ticks;
    std::optional<Observer<Unit>> once;
    unsigned count = 0;

    bool IsDisposed() const { return ticks ? ticks->IsDisposed() : once->IsDisposed(); }
};

Static<std::vector<std::unique_ptr<Timer>>> timers;

double NowOn(Clock clock) {
    return clock == Clock::Game ? Time::Now() : Time::RealNow();
}

void Tick(Timer& timer) {
    Guarded([&] {
        const int tick = static_cast<int>(timer.count++);
        if (timer.ticks) return timer.ticks->OnNext(tick);
        timer.once->OnLast({});
    });
}

double PeriodOf(double seconds) {
    return seconds > Time::kTolerance ? seconds : 0;
}

/// The clocks of this frame, read once for all the timers.
struct Clocks {
    std::int64_t frame = Time::Frame();
    double now = Time::Now();
    double realNow = Time::RealNow();
};

void Fire(Timer& timer, const Clocks& clocks) {
    if (timer.startFrame == clocks.frame) return;
    if (timer.period <= 0) return Tick(timer);
    const double now = timer.clock == Clock::Game ? clocks.now : clocks.realNow;
    // Nearly every timer is waiting, and so is over here.
    if (timer.due > now + Time::kTolerance) return;
    timer.due = std::max(timer.due, now - timer.period * kMostTicksInAFrame);
    while (timer.due <= now + Time::kTolerance && !timer.IsDisposed()) {
        timer.due += timer.period;
        Tick(timer);
    }
}

}  // namespace

Observable<int> Interval(double seconds, Clock clock) {
    const double period = PeriodOf(seconds);
    return Observable<int>([period, clock](const Observer<int>& observer) {
        timers.push_back(
            std::make_unique<Timer>(Timer{clock, period, NowOn(clock) + period, Time::Frame(), observer, {}}));
    });
}

Observable<Unit> After(double seconds, Clock clock) {
    const double period = PeriodOf(seconds);
    return Observable<Unit>([period, clock](const Observer<Unit>& observer) {
        timers.push_back(
            std::make_unique<Timer>(Timer{clock, period, NowOn(clock) + period, Time::Frame(), {}, observer}));
    });
}

Observable<Unit> EveryFrame() {
    return Interval(0).AsUnit();
}

void Advance() {
    const Clocks clocks;
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) Fire(*timers[i], clocks);
    std::erase_if(timers, [](const auto& timer) { return timer->IsDisposed(); });
}

}  // namespace hearthline::Timers
