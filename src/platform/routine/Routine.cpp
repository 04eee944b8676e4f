/*
 * Drives coroutines from frame to frame. `await_transform` stores what a routine awaits in its
 * promise and suspends it; the task then reads that wait and picks the turn on which to resume.
 * `tasks` owns every task that outlives its first step, while the end-of-frame list only points to
 * tasks. Tasks that end later are freed at the end of `AdvanceAtEndOfFrame`, so pointers to them
 * hold through both turns.
 */
#include "platform/routine/Routine.h"

#include "platform/core/Guard.h"
#include "platform/core/Static.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace hearthline {

/// A started routine, together with the chain of routines that it is awaiting.
class RoutineTask {
public:
    RoutineTask(Routine routine, Subscription lifetime, std::function<void()> onEnd)
        : _routine(std::move(routine)), _lifetime(std::move(lifetime)), _onEnd(std::move(onEnd)) {}

    /// The tasks that wait for this frame's end, so that its turn need not look at all the others. A task that is
    /// over stays listed until it is removed.
    static inline Static<std::vector<RoutineTask*>> waitingForEndOfFrame;
    /// The order in which tasks started.
    std::uint64_t serial = ++startedTasks;

    bool IsOver() const { return _lifetime.IsDisposed(); }

    /// Runs on until the next wait; only for a task that is not over.
    void Step(std::int64_t frame = Time::Frame()) {
        // An error that gets out of the routine ends this task alone.
        if (!Guarded([this, frame] { Resume(frame); })) _lifetime.Dispose();
    }

    void StepIfDue(bool isEndOfFrame, std::int64_t frame) {
        // Each task belongs to exactly one of the two turns, chosen by its current wait.
        if (isEndOfFrame != (_wait == Wait::Kind::EndOfFrame) || IsOver()) return;
        if (IsDue(frame)) Step(frame);
    }

    void PrefetchFrame() const {
        __builtin_prefetch(_routine._handle.address());
        __builtin_prefetch(&_routine._handle.promise()._nested);
    }

private:
    using Promise = Routine::promise_type;

    /// The routine whose turn it is; none when one in the chain has lost its owner.
    Routine::Handle Innermost() const {
        // If A awaits B and B awaits C, this gives C until C is done, then B, which resumes and
        // drops C. A lost owner anywhere on the way gives none, which ends the whole chain.
        for (Routine::Handle handle = _routine._handle;; handle = handle.promise()._nested._handle) {
            const Promise& promise = handle.promise();
            if (promise._owner.IsSet() && !promise._owner.Find()) return nullptr;
            if (!promise._nested._handle || promise._nested._handle.done()) return handle;
        }
    }

    bool IsDue(std::int64_t frame) const {
        // A timed wait begun in this frame cannot end in it, even with 0 seconds. An awaited
        // subscription has no such limit.
        const bool isLaterFrame = frame > _waitFrame;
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

    void Resume(std::int64_t frame) {
        // Goes round again when there is nothing to wait for: to enter a routine just awaited, to
        // return to the outer one when an inner one is done, or to pass an empty wait.
        do {
            Routine::Handle current = Innermost();
            if (!current) return _lifetime.Dispose();
            // A routine that runs to its end sets no new wait. Without this reset its last one
            // would be taken up again and delay the routine that awaits it.
            current.promise()._wait = {};
            current.resume();
            if (_routine._handle.done()) return Finish();
            if (BeginWait(current.promise(), frame)) return;
        } while (!IsOver());
    }

    /// False when there is nothing to wait for.
    bool BeginWait(const Promise& promise, std::int64_t frame) {
        _wait = promise._wait.kind;
        _waitFrame = frame;
        switch (_wait) {
            case Wait::Kind::NextFrame: return true;
            case Wait::Kind::EndOfFrame: waitingForEndOfFrame.push_back(this); return true;
            case Wait::Kind::GameTime: _due = Time::Now() + promise._wait.seconds; return true;
            case Wait::Kind::RealTime: _due = Time::RealNow() + promise._wait.seconds; return true;
            case Wait::Kind::Subscription:
                // The routine stopped its own task during this step, so the stream it has just
                // subscribed to is closed at once.
                if (promise._ownsAwaited && IsOver()) promise._awaited.Dispose();
                return !promise._awaited.IsDisposed();
            default: return false;
        }
    }

    void Finish() {
        // Thrown into the guard in `Step`, which disposes the lifetime; `_onEnd` is skipped.
        if (const std::exception_ptr error = _routine._handle.promise()._error) std::rethrow_exception(error);
        // Read before the disposal below, after which every task counts as over. A routine that
        // stops itself and then reaches its end does not call `_onEnd`.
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

    static inline Static<std::uint64_t> startedTasks;
};

namespace {

Static<std::vector<std::unique_ptr<RoutineTask>>> tasks;
Static<std::vector<RoutineTask*>> endOfFrameTurn;

// The first step runs before the task is listed, so routines started within it may be listed ahead
// of it despite their higher serials.
void Start(Routine routine, const Subscription& lifetime, std::function<void()> onEnd) {
    auto task = std::make_unique<RoutineTask>(std::move(routine), lifetime, std::move(onEnd));
    if (!task->IsOver()) task->Step();
    if (!task->IsOver()) return tasks.push_back(std::move(task));
    // The first step may have begun an end-of-frame wait and also stopped the task; its pointer
    // must go before the task is freed here.
    std::erase(RoutineTask::waitingForEndOfFrame, task.get());
}

void StepAll() {
    // A crowd's routines outgrow the processor's cache, so those that come next are fetched early. A prefetch
    // never faults, so that of a task that is over does no harm.
    constexpr std::size_t kLead = 4;
    const std::int64_t frame = Time::Frame();
    // Uses indices because a step may start routines and so reallocate the list. The count is
    // fixed beforehand: newcomers have already had their first step and wait for a later turn.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // Two stages: the task is fetched 8 places ahead, and its coroutine 4 ahead, since finding
        // the coroutine means reading the task.
        if (i + 2 * kLead < count) __builtin_prefetch(tasks[i + 2 * kLead].get());
        if (i + kLead < count) tasks[i + kLead]->PrefetchFrame();
        tasks[i]->StepIfDue(false, frame);
    }
}

}  // namespace

// Stopping a routine also closes a stream that it subscribed to by awaiting it; a subscription
// that was handed in stays open.
Routine::promise_type::~promise_type() {
    if (_ownsAwaited) _awaited.Dispose();
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine&& nested) {
    // Nothing runs yet. The empty wait sends the loop in `Resume` round again, and it then finds
    // the nested routine innermost.
    _nested = std::move(nested);
    return await_transform(Wait());
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const Subscription& subscription) {
    _awaited = subscription;
    return await_transform(Wait{Wait::Kind::Subscription});
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const Observable<Unit>& stream) {
    // The error is only stored here; it is thrown inside the routine when that resumes, so the
    // routine can catch it.
    const Subscription subscription =
        stream.Subscribe([] {}, [this](const std::exception_ptr& error) { _error = error; });
    _ownsAwaited = true;
    return await_transform(subscription);
}

void Routine::promise_type::FinishWaiting() {
    if (_nested._handle) {
        // The error is copied first, since the next line destroys the nested coroutine and its
        // promise.
        _error = _nested._handle.promise()._error;
        _nested = Routine(nullptr);
    }
    _awaited = {};
    _ownsAwaited = false;
    // Emptied as it is thrown, so a routine that catches it does not meet it again after its next
    // wait.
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
        // Tied to the observer before the start, so that unsubscribing during the first step
        // already stops the routine.
        observer.GetSubscription().Add(lifetime);
        Start(makeRoutine(), lifetime, [observer] { observer.OnLast({}); });
    });
}

void Routines::Advance() {
    StepAll();
}

void Routines::AdvanceAtEndOfFrame() {
    // Those that begin to wait during this turn wait for the next frame's end.
    endOfFrameTurn.clear();
    std::vector<RoutineTask*>& turn = endOfFrameTurn;
    // The swap leaves an empty list for new waits and lets the two vectors reuse their storage.
    std::swap(turn, static_cast<std::vector<RoutineTask*>&>(RoutineTask::waitingForEndOfFrame));
    std::sort(turn.begin(), turn.end(),
              [](const RoutineTask* a, const RoutineTask* b) { return a->serial < b->serial; });

    const std::int64_t frame = Time::Frame();
    for (RoutineTask* task : turn) task->StepIfDue(true, frame);

    const auto isOver = [](const auto& task) { return task->IsOver(); };
    // Must come before the next line, which frees the tasks that these pointers lead to.
    std::erase_if(RoutineTask::waitingForEndOfFrame, isOver);
    std::erase_if(tasks, isOver);
}

}  // namespace hearthline
