/*
 * Runs the writes one after another and brings their outcomes back to the frame thread. For a
 * store that writes in the background, submitted jobs wait in a deque, the writer's thread takes
 * them from the front, and each leaves a result with its callback, outcome and log lines, which
 * `Deliver` logs and calls. One mutex guards the deque, the name of the running file and the
 * results, and one condition variable wakes both the thread and whoever waits for it. For any
 * other store the work runs inside `Submit`.
 */
#include "platform/storage/WriteQueue.h"

#include "platform/core/Errors.h"
#include "platform/core/Guard.h"
#include "platform/core/Static.h"
#include "platform/host/Host.h"
#include "platform/storage/FileStore.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace hearthline::WriteQueue {

namespace {

using LogLines = std::vector<std::pair<LogLevel, std::string>>;
using Clock = std::chrono::steady_clock;

struct Job {
    std::string file;
    Merging merging = Merging::Never;
    FileStore* store = nullptr;
    Work work;
    Done done;
};

struct Result {
    Done done;
    bool written = false;
    LogLines lines;
};

// One for each thread, so the store set for the writer's work does not change which store the
// frame thread reads from.
thread_local FileStore* storeAtWork = nullptr;
/// Null on the frame thread, whose lines are logged at once.
thread_local LogLines* heldLines = nullptr;
thread_local bool isWriterThread = false;

// An exception from the work counts as not written. It is caught here so that it cannot end the
// writer's thread, and so that `storeAtWork` is still cleared.
bool RunWork(const Job& job) {
    storeAtWork = job.store;
    bool written = false;
    try {
        written = job.work();
    } catch (const std::exception& error) {
        Note(LogLevel::Error, fmt::format("Cannot write {}: {}", job.file, error.what()));
    }
    storeAtWork = nullptr;
    return written;
}

/// The thread that does the work, which it starts at the first.
class Writer {
public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Waiting jobs are not dropped: `Run` returns only once the deque is empty, so the join lasts
    // until all of them are done.
    ~Writer() {
        {
            const std::lock_guard lock(_mutex);
            _isEnding = true;
        }
        _changed.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Submit(Job job) {
        {
            const std::lock_guard lock(_mutex);
            if (!Merge(job)) _waiting.push_back(std::move(job));
            if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        }
        _changed.notify_all();
    }

    std::deque<Result> TakeResults() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_finished, {});
    }

    /// False if the deadline came first.
    bool WaitUntil(const std::function<bool()>& isDone, std::optional<Clock::time_point> deadline = std::nullopt) {
        // It would wait for ever for the work that it is doing.
        if (isWriterThread) throw Error("The writer cannot wait for its own work");
        std::unique_lock lock(_mutex);
        if (!deadline) {
            _changed.wait(lock, isDone);
            return true;
        }
        return _changed.wait_until(lock, *deadline, isDone);
    }

    // Takes no lock, because `WaitUntil` calls it with `_mutex` held. The running job has left the
    // deque, so it must be asked about as well.
    bool IsIdle() const { return _waiting.empty() && !_running; }

    bool HasResults() {
        const std::lock_guard lock(_mutex);
        return !_finished.empty();
    }

    bool IsBusyWith(const std::string& file) const {
        const auto isFile = [&](const Job& job) { return job.file == file; };
        return _running == file || std::any_of(_waiting.begin(), _waiting.end(), isFile);
    }

private:
    /// Only the last work for the file can be replaced, so that the file's own works keep their order.
    bool Merge(Job& job) {
        if (job.merging != Merging::LastWins) return false;

        // Searches from the back for the newest waiting job of the file. If save A waits alone,
        // save C takes its place; if a job B that never merges waits behind A, C finds B and is
        // queued after it. A running job is no longer in the deque and cannot be replaced.
        const auto last = std::find_if(_waiting.rbegin(), _waiting.rend(),
                                       [&](const Job& waiting) { return waiting.file == job.file; });
        if (last == _waiting.rend() || last->merging != Merging::LastWins) return false;
        *last = std::move(job);
        return true;
    }

    void Run() {
        isWriterThread = true;
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return !_waiting.empty() || _isEnding; });
            // Awake with nothing waiting means that the writer is ending.
            if (_waiting.empty()) return;

            Job job = std::move(_waiting.front());
            _waiting.pop_front();
            _running = job.file;
            // The work runs unlocked, so the frame thread can submit and collect during a slow
            // write.
            lock.unlock();

            Result result{std::move(job.done)};
            heldLines = &result.lines;
            result.written = RunWork(job);
            // Cleared before the result is moved away, since it points into it.
            heldLines = nullptr;

            lock.lock();
            // Done under the same lock as adding the result, so whoever sees the writer idle also
            // finds the last result.
            _running.reset();
            _finished.push_back(std::move(result));
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    /// The file of the work that runs.
    std::optional<std::string> _running;
    std::deque<Result> _finished;
    bool _isEnding = false;
    std::thread _thread;
};

Static<std::unique_ptr<Writer>> writer;

/// Delivers what is done until nothing is left or the deadline comes.
void Settle(std::optional<Clock::time_point> deadline) {
    // A result may lead to more work, as a new period's file does to its marker.
    while (writer) {
        const bool isIdle = writer->WaitUntil([] { return writer->IsIdle(); }, deadline);
        if (!writer->HasResults()) return;
        Deliver();
        // After a timeout, what is done has been delivered once and the rest stays with the
        // writer. When idle, another round picks up work that the callbacks submitted, until one
        // finds no results.
        if (!isIdle) return;
    }
}

}  // namespace

void Submit(const std::string& file, Merging merging, Work work, Done done) {
    FileStore& store = Host::Current().Files();
    if (!store.writesInBackground) {
        // After whatever the store was given while it wrote in the background.
        if (writer) writer->WaitUntil([] { return writer->IsIdle(); });
        // `heldLines` is null on the frame thread, so notes are logged at once, and `done` is
        // called before `Submit` returns.
        const bool written = RunWork({file, merging, &store, std::move(work), {}});
        if (done) done(written);
        return;
    }

    if (!writer) writer = std::make_unique<Writer>();
    writer->Submit({file, merging, &store, std::move(work), std::move(done)});
}

void Deliver() {
    if (!writer) return;

    // The results are taken out under the lock but handled without it, so a callback may submit
    // more work.
    for (Result& result : writer->TakeResults()) {
        for (auto& [level, text] : result.lines) Note(level, std::move(text));
        if (result.done) Guarded([&] { result.done(result.written); });
    }
}

void Flush() {
    Settle(std::nullopt);
}

void HandOver() {
    Settle(Clock::now() + kLongestWait);
}

void WaitFor(const std::string& file) {
    if (writer) writer->WaitUntil([&] { return !writer->IsBusyWith(file); });
}

void Finish() {
    // Destroying the writer waits for its jobs; a later `Submit` would start a new one.
    writer.reset();
}

FileStore* StoreAtWork() {
    return storeAtWork;
}

void Note(LogLevel level, std::string text) {
    if (heldLines) {
        heldLines->emplace_back(level, std::move(text));
        return;
    }
    switch (level) {
        case LogLevel::Info: Log::Info(text); break;
        case LogLevel::Warning: Log::Warning(text); break;
        case LogLevel::Error: Log::Error(text); break;
    }
}

}  // namespace hearthline::WriteQueue
