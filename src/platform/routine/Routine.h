#pragma once

#include "platform/core/Entity.h"
#include "platform/reactive/Observable.h"
#include "platform/routine/Coroutine.h"

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace hearthline {

/// What a routine waits for before its next step.
struct Wait {
    enum class Kind { Nothing, NextFrame, EndOfFrame, GameTime, RealTime, Subscription };

    Kind kind = Kind::Nothing;
    double seconds = 0;
};

/// Game time; always at least until the next frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}

/// Real time; 0 or less does not wait at all.
inline Wait RealSeconds(double seconds) {
    return {seconds > 0 ? Wait::Kind::RealTime : Wait::Kind::Nothing, seconds};
}

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

/// The end of this frame, or of the next when this frame's end is already under way.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Steps spread over frames, written as a coroutine. It can `co_await` a `Wait`, another routine,
/// an `Observable` (subscribed, and awaited to its end) or a `Subscription` (awaited to its end).
///
/// Nothing runs until it is started or awaited. A member routine of a component, or one whose first
/// parameter is a reference to an object or component, ends quietly when that is destroyed. Take all
/// other parameters by value, and do not write a routine as a lambda with captures.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = coroutines::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RoutineTask;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <class First, class... Rest>
    explicit promise_type([[maybe_unused]] First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First&, const Entity&>)
            _owner = static_cast<const Entity&>(first).Identity();
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coroutines::suspend_always initial_suspend() { return {}; }
    coroutines::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    /// Every wait suspends, and the task that runs the routine decides when it goes on.
    struct Suspension : coroutines::suspend_always {
        promise_type* promise;

        void await_resume() const {
            // A plain wait, the most common by far, leaves nothing to finish.
            if (promise->HasWaitToFinish()) promise->FinishWaiting();
        }
    };

    Suspension await_transform(Wait wait) {
        _wait = wait;
        return {{}, this};
    }
    Suspension await_transform(Routine&& nested);
    Suspension await_transform(Routine& nested) { return await_transform(std::move(nested)); }
    Suspension await_transform(const Subscription& subscription);
    Suspension await_transform(const Observable<Unit>& stream);

    template <class T>
    Suspension await_transform(const Observable<T>& stream) {
        return await_transform(stream.AsUnit());
    }

    ~promise_type();

private:
    friend class RoutineTask;

    /// Throws the error, if any, with which the awaited routine or stream ended.
    void FinishWaiting();
    bool HasWaitToFinish() const { return _nested._handle || _error || _ownsAwaited || !_awaited.IsDisposed(); }

    EntityId _owner;
    Wait _wait;
    Routine _nested{nullptr};
    Subscription _awaited;
    bool _ownsAwaited = false;
    std::exception_ptr _error;
};

/// Runs the first step now and the rest with the frames, whether or not any object is active.
/// Disposing the result stops it; `onEnd` runs only if it reaches its end.
Subscription RunRoutine(Routine routine, std::function<void()> onEnd = nullptr);

/// The same under a lifetime that the caller holds already, so that even the first step can be stopped.
void RunRoutine(Routine routine, const Subscription& lifetime);

/// A stream that runs a new routine for each subscriber, and emits once and completes at its end.
Observable<Unit> FromRoutine(std::function<Routine()> makeRoutine);

/// The frame loop's two turns for routines. Only the runtime calls them.
namespace Routines {
void Advance();
void AdvanceAtEndOfFrame();
}  // namespace Routines

}  // namespace hearthline
