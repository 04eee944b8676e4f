#include "platform/reactive/Timers.h"

#include "platform/core/Guard.h"
#include "platform/core/Static.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace hearthline::Timers {
namespace {

/// A timer that has fallen further behind than this drops the rest of its ticks.
constexpr int kMostTicksInAFrame = 1000;

struct Timer {
    Observer<int> observer;
    Clock clock;
    double period;
    double due;
    std::int64_t startFrame;
    unsigned ticks = 0;
};

Static<std::vector<std::unique_ptr<Timer>>> timers;

double NowOn(Clock clock) {
    return clock == Clock::Game ? Time::Now() : Time::RealNow();
}

void Tick(Timer& timer) {
    Guarded([&] { timer.observer.OnNext(static_cast<int>(timer.ticks++)); });
}

void Fire(Timer& timer) {
    if (timer.startFrame == Time::Frame()) return;
    if (timer.period <= 0) return Tick(timer);
    const double now = NowOn(timer.clock);
    // Nearly every timer is waiting, and so is over here.
    if (timer.due > now + Time::kTolerance) return;
    timer.due = std::max(timer.due, now - timer.period * kMostTicksInAFrame);
    while (timer.due <= now + Time::kTolerance && !timer.observer.IsDisposed()) {
        timer.due += timer.period;
        Tick(timer);
    }
}

}  // namespace

Observable<int> Interval(double seconds, Clock clock) {
    const double period = seconds > Time::kTolerance ? seconds : 0;
    return Observable<int>([period, clock](const Observer<int>& observer) {
        timers.push_back(std::make_unique<Timer>(Timer{observer, clock, period, NowOn(clock) + period, Time::Frame()}));
    });
}

Observable<Unit> After(double seconds, Clock clock) {
    return Interval(seconds, clock).Take(1).AsUnit();
}

Observable<Unit> EveryFrame() {
    return Interval(0).AsUnit();
}

void Advance() {
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) Fire(*timers[i]);
    std::erase_if(timers, [](const auto& timer) { return timer->observer.IsDisposed(); });
}

}  // namespace hearthline::Timers
