#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/reflect/Describe.h"
#include "platform/routine/Routine.h"

#include <vector>

namespace hearthline {

/// One stretch of a sequence of timers.
struct BaseRxTimer {
    float Duration = 0;

    DESCRIBE_RECORD(BaseRxTimer, Duration)
};

/// A stretch with the value that it leads to.
template <class T>
struct RxTimer : BaseRxTimer {
    T Value = T();

    DESCRIBE(RxTimer, BaseRxTimer, Value)
};

/// A sequence of timers with the value that it starts from.
template <class T>
struct RxTimerDescriptor {
    T StartValue = T();
    std::vector<RxTimer<T>> Timers;

    RxTimer<T> StartOrDefault() const { return {{}, StartValue}; }

    DESCRIBE_RECORD(RxTimerDescriptor, StartValue, Timers)
};

using RxTimerInteger = RxTimer<int>;
using RxTimerFloat = RxTimer<float>;
using RxTimerFloat2 = RxTimer<Vec2>;
using RxTimerIntegerDescriptor = RxTimerDescriptor<int>;
using RxTimerFloatDescriptor = RxTimerDescriptor<float>;
using RxTimerFloat2Descriptor = RxTimerDescriptor<Vec2>;

namespace RxTimerExtensions {

/// Runs the timers one after the other, calling `func(previous, current, index, progress)` every
/// frame. The list must not be empty, and a timer's last progress may exceed 1.
template <class Timer, class Func>
Routine IeStart(std::vector<Timer> list, Timer startTimer, Func func) {
    func(startTimer, At(list, 0), 0, 1.0F);

    for (int i = 0; i < SizeOf(list); ++i) {
        const Timer& previous = i == 0 ? startTimer : list[i - 1];
        const Timer& current = list[i];
        if (current.Duration <= 0) func(previous, current, i, 1.0F);

        for (float elapsed = 0; elapsed < current.Duration;) {
            elapsed += Time::Delta();
            func(previous, current, i, elapsed / current.Duration);
            co_await EndOfFrame();
        }
    }
}

template <class Timer, class Func>
Observable<Unit> IoStart(const std::vector<Timer>& list, const Timer& startTimer, Func func) {
    return FromRoutine([=] { return IeStart(list, startTimer, func); });
}

template <class Timer, class Func>
Subscription StartRx(const std::vector<Timer>& list, const Timer& startTimer, Func func) {
    return IoStart(list, startTimer, func).Subscribe();
}

template <class T, class Func>
Subscription StartRx(const RxTimerDescriptor<T>& descriptor, Func func) {
    return StartRx(descriptor.Timers, descriptor.StartOrDefault(), func);
}

}  // namespace RxTimerExtensions

}  // namespace hearthline
