#pragma once

#include "platform/core/Log.h"

#include <chrono>
#include <functional>
#include <string>

namespace hearthline {

class FileStore;

/// Where the writes to the player's files are made. For a store that writes in the background they run one after
/// another on a thread of their own, so that the frame never waits for the disk; for any other they run at once.
/// Either way a result, and what the writing logged, comes back on the frame thread.
namespace WriteQueue {

/// The longest that the frame thread waits for the disk at a time. A phone's system ends a game whose frame thread
/// stands still for a few seconds, and a slow disk can take seconds for a single sync.
inline constexpr std::chrono::milliseconds kLongestWait{100};

/// True if all of it was written.
using Work = std::function<bool()>;
using Done = std::function<void(bool written)>;

enum class Merging {
    /// Each is done, as an appended line must be.
    Never,
    /// One that waits is replaced by a later one for the same file, whose text makes its own worthless.
    LastWins,
};

/// Runs after everything submitted before it, except what it replaces, whose `done` is then never called.
void Submit(const std::string& file, Merging merging, Work work, Done done = {});

/// Hands the results of the finished work to their `done`; the frame loop calls it.
void Deliver();
/// Waits for the work submitted so far, and delivers its results.
void Flush();
/// Waits for the work submitted so far for at most `kLongestWait`, and delivers what is done; the writer goes on with
/// the rest. For a game that may be ended at any moment from now on, as one that loses the focus or quits.
void HandOver();
/// Waits, without delivering anything, until no work for the file waits or runs. The writer's own work cannot wait
/// for itself, and throws.
void WaitFor(const std::string& file);
/// Completes the work submitted and forgets its results, as the runtime ends.
void Finish();

/// The store that the work on this thread writes to; null outside the work.
FileStore* StoreAtWork();
/// A line of the log about the work. On the writer's thread it is held, and logged with the result.
void Note(LogLevel level, std::string text);

}  // namespace WriteQueue
}  // namespace hearthline
