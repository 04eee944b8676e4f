#include "bench/Benchmarks.h"
#include "bench/Figures.h"
#include "bench/Meters.h"
#include "bench/Stage.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace hearthline::Benchmarks {
namespace {

/// A level of the campaign without a lesson, which the bot takes long enough to win for a dozen saves.
constexpr int kLevel = 10;
/// A frame at 60 Hz: no save may cost one.
constexpr double kLongestFrameTarget = 16.7;

enum class Disk { SyncedInBackground, SyncedInPlace, None };

struct Saving {
    Stopwatch frames{Stopwatch::Clock::Wall};
    int saves = 0;
};

/// Plays the level with its frames timed on the clock on the wall, which also counts waiting. Gives the seconds.
double PlaySaving(Disk disk, Saving& saving) {
    Stage stage;
    // As the desktop game's data folder, which syncs every file that it writes.
    stage.Files().durability = disk == Disk::None ? Durability::Cached : Durability::Synced;
    stage.Files().writesInBackground = disk == Disk::SyncedInBackground;

    const double before = saving.frames.TotalSeconds();
    const int savesBefore = stage.TakeCensus().savesWritten;
    stage.PlayLevel(kLevel, [&] { saving.frames.Time([&] { stage.Step(); }); });
    saving.saves += stage.TakeCensus().savesWritten - savesBefore;
    Stage::CheckSound();
    return saving.frames.TotalSeconds() - before;
}

}  // namespace

void SavingFrames(benchmark::State& state) {
    Saving inBackground;
    Saving inPlace;
    Saving cached;
    // In turns, so that whatever else the machine does weighs on all alike.
    while (state.KeepRunning()) {
        PlaySaving(Disk::SyncedInPlace, inPlace);
        PlaySaving(Disk::None, cached);
        state.SetIterationTime(PlaySaving(Disk::SyncedInBackground, inBackground));
    }

    Figures::Note({fmt::format("longest frame of play on desktop storage, {} saves written", inBackground.saves),
                   inBackground.frames.MillisecondsOf(1), "ms", kLongestFrameTarget, 2});
    Figures::Note({fmt::format("  with the writes on the frame thread, {} saves", inPlace.saves),
                   inPlace.frames.MillisecondsOf(1),
                   "ms",
                   {},
                   2});
    Figures::Note(
        {"  with files that are never synced, written in place", cached.frames.MillisecondsOf(1), "ms", {}, 2});
}

}  // namespace hearthline::Benchmarks
