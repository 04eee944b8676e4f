#include "platform/routine/Routine.h"

#include "platform/core/Guard.h"
#include "platform/core/Static.h"
#include "platform/core/Time.h"

#include <memory>
#include <vector>

namespace hearthline {

/// A started routine, together with the chain of routines that it is awaiting.
class RoutineTask {
public:
    RoutineTask(Routine routine, Subscription lifetime, std::function<void()> onEnd)
        : _routine(std::move(routine)), _lifetime(std::move(lifetime)), _onEnd(std::move(onEnd)) {}

    bool IsOver() const { return _lifetime.IsDisposed(); }

    /// Runs on until the next wait.
    void Step() {
        if (!Guarded([this] { Resume(); })) _lifetime.Dispose();
    }

    void StepIfDue(bool isEndOfFrame) {
        if (isEndOfFrame != (_wait == Wait::Kind::EndOfFrame) || IsOver()) return;
        if (IsDue()) Step();
    }

    void PrefetchFrame() const {
        __builtin_prefetch(_routine._handle.address());
        __builtin_prefetch(&_routine._handle.promise()._nested);
    }

private:
    using Promise = Routine::promise_type;

    /// The routine whose turn it is; none when one in the chain has lost its owner.
    Routine::Handle Innermost() const {
        for (Routine::Handle handle = _routine._handle;; handle = handle.promise()._nested._handle) {
            const Promise& promise = handle.promise();
            if (promise._owner.IsSet() && !promise._owner.Find()) return nullptr;
            if (!promise._nested._handle || promise._nested._handle.done()) return handle;
        }
    }

    bool IsDue() const {
        const bool isLaterFrame = Time::Frame() > _waitFrame;
        switch (_wait) {
            case Wait::Kind::NextFrame: return isLaterFrame;
            case Wait::Kind::GameTime: return isLaterFrame && Time::Now() + Time::kTolerance >= _due;
            case Wait::Kind::RealTime: return isLaterFrame && Time::RealNow() + Time::kTolerance >= _due;
            case Wait::Kind::Subscription: {
                const Routine::Handle waiting = Innermost();
                return !waiting || waiting.promise()._awaited.IsDisposed();
            }
            default: return true;
        }
    }

    void Resume() {
        while (!IsOver()) {
            Routine::Handle current = Innermost();
            if (!current) return _lifetime.Dispose();
            current.promise()._wait = {};
            current.resume();
            if (_routine._handle.done()) return Finish();
            if (BeginWait(current.promise())) return;
        }
    }

    /// False when there is nothing to wait for.
    bool BeginWait(const Promise& promise) {
        _wait = promise._wait.kind;
        _waitFrame = Time::Frame();
        if (_wait == Wait::Kind::GameTime) _due = Time::Now() + promise._wait.seconds;
        if (_wait == Wait::Kind::RealTime) _due = Time::RealNow() + promise._wait.seconds;
        if (_wait != Wait::Kind::Subscription) return _wait != Wait::Kind::Nothing;
        if (promise._ownsAwaited && IsOver()) promise._awaited.Dispose();
        return !promise._awaited.IsDisposed();
    }

    void Finish() {
        if (const std::exception_ptr error = _routine._handle.promise()._error) std::rethrow_exception(error);
        const bool wasStopped = IsOver();
        _lifetime.Dispose();
        if (_onEnd && !wasStopped) _onEnd();
    }

    Routine _routine;
    Subscription _lifetime;
    std::function<void()> _onEnd;
    Wait::Kind _wait = Wait::Kind::Nothing;
    std::int64_t _waitFrame = 0;
    double _due = 0;
};

namespace {

Static<std::vector<std::unique_ptr<RoutineTask>>> tasks;

void Start(Routine routine, const Subscription& lifetime, std::function<void()> onEnd) {
    auto task = std::make_unique<RoutineTask>(std::move(routine), lifetime, std::move(onEnd));
    task->Step();
    if (!task->IsOver()) tasks.push_back(std::move(task));
}

void StepAll(bool isEndOfFrame) {
    // A crowd's routines outgrow the processor's cache, so those that come next are fetched early.
    constexpr std::size_t kLead = 4;
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (i + 2 * kLead < count) __builtin_prefetch(tasks[i + 2 * kLead].get());
        if (!isEndOfFrame && i + kLead < count && !tasks[i + kLead]->IsOver()) tasks[i + kLead]->PrefetchFrame();
        tasks[i]->StepIfDue(isEndOfFrame);
    }
}

}  // namespace

Routine::promise_type::~promise_type() {
    if (_ownsAwaited) _awaited.Dispose();
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Wait wait) {
    _wait = wait;
    return {{}, this};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine&& nested) {
    _nested = std::move(nested);
    return await_transform(Wait());
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const Subscription& subscription) {
    _awaited = subscription;
    return await_transform(Wait{Wait::Kind::Subscription});
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const Observable<Unit>& stream) {
    const Subscription subscription =
        stream.Subscribe([] {}, [this](const std::exception_ptr& error) { _error = error; });
    _ownsAwaited = true;
    return await_transform(subscription);
}

void Routine::promise_type::FinishWaiting() {
    if (_nested._handle) {
        _error = _nested._handle.promise()._error;
        _nested = Routine(nullptr);
    }
    _awaited = {};
    _ownsAwaited = false;
    if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

Subscription RunRoutine(Routine routine, std::function<void()> onEnd) {
    Subscription lifetime = Subscription::Open();
    Start(std::move(routine), lifetime, std::move(onEnd));
    return lifetime;
}

void RunRoutine(Routine routine, const Subscription& lifetime) {
    Start(std::move(routine), lifetime, nullptr);
}

Observable<Unit> FromRoutine(std::function<Routine()> makeRoutine) {
    return Observable<Unit>([makeRoutine = std::move(makeRoutine)](const Observer<Unit>& observer) {
        const Subscription lifetime = Subscription::Open();
        observer.GetSubscription().Add(lifetime);
        Start(makeRoutine(), lifetime, [observer] { observer.OnLast({}); });
    });
}

void Routines::Advance() {
    StepAll(false);
}

void Routines::AdvanceAtEndOfFrame() {
    StepAll(true);
    std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });
}

}  // namespace hearthline
