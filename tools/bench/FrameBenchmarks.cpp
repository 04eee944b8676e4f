/*
 * Times the game's frames on a busy level and in a large crowd, with and without drawing, and
 * counts heap allocations in frames where nothing changes. Each benchmark sets up a Stage, lets it
 * play while a Stopwatch or a counter surrounds the single step, and hands its results to Figures.
 * Frames without drawing are timed by the thread's processor time, drawn ones by the wall clock.
 * Where a benchmark reports its own iteration time, it covers the measured frames and not the
 * setup.
 */
#include "allocations/Allocations.h"
#include "bench/Benchmarks.h"
#include "bench/Figures.h"
#include "bench/Meters.h"
#include "bench/Stage.h"
#include "bot/GameProbe.h"
#include "game/board/GameBoard.h"
#include "platform/core/Time.h"
#include "play/OffscreenScreen.h"
#include "ui/popups/PopupMessage.h"
#include "ui/screens/ScreenRoot.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace hearthline::Benchmarks {
namespace {

constexpr int kCrowd = 2500;
constexpr double kNearlyAll = 0.99;

constexpr double kLevelFrameTarget = 0.25;
constexpr double kCrowdFrameTarget = 2;
constexpr double kTenfoldCostTarget = 12;
constexpr double kDrawCallTarget = 80;

// The laps of all rounds gather here, while `people` is the average of the latest round.
struct CrowdCost {
    int people = 0;
    Stopwatch frames{Stopwatch::Clock::Processor};
};

/// Adds to the cost, and gives the seconds that the frames took.
double MeasureCrowd(int people, CrowdCost& cost) {
    constexpr int kFrames = 600;

    Stage stage;
    stage.StartCrowd(people);

    double seconds = 0;
    int peopleSeen = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // People are counted outside the timed step, so that the counting adds nothing to it.
        seconds += cost.frames.Time([&] { stage.Step(); });
        peopleSeen += Stage::People();
    }
    cost.people = peopleSeen / kFrames;
    Stage::CheckSound();
    return seconds;
}

/// Popups, clouds and toasts make animations as they come and go.
bool IsPlainPlay() {
    // The screen is asked for its popup only once the game is ready.
    return GameProbe::IsReady() && !ScreenRoot::Instance->popupMessage->IsShowing();
}

}  // namespace

void BusiestLevel(benchmark::State& state) {
    Stage stage;
    const int level = stage.BusiestLevel();
    Stopwatch frames(Stopwatch::Clock::Processor);
    int mostPeople = 0;

    while (state.KeepRunning()) {
        // The stopwatch keeps its laps over all iterations, so the time of this one is the
        // difference.
        const double before = frames.TotalSeconds();
        stage.PlayLevel(level, [&] {
            frames.Time([&] { stage.Step(); });
            mostPeople = std::max(mostPeople, Stage::People());
        });
        state.SetIterationTime(frames.TotalSeconds() - before);
    }

    Stage::CheckSound();
    // Levels are counted from 0 here and from 1 in the table.
    const std::string what = fmt::format("frame without drawing, level {} (up to {} people)", level + 1, mostPeople);
    Figures::Note({what, frames.MeanMilliseconds(), "ms", kLevelFrameTarget, 3});
    Figures::Note({"  99 in 100 of its frames within", frames.MillisecondsOf(kNearlyAll), "ms", {}, 3});
}

void Crowd(benchmark::State& state) {
    CrowdCost tenth;
    CrowdCost whole;

    // In turns, so that whatever else the machine does weighs on both alike.
    while (state.KeepRunning()) {
        MeasureCrowd(kCrowd / 10, tenth);
        // Only the whole crowd's time is reported for the iteration; the tenth is there for the
        // ratio.
        state.SetIterationTime(MeasureCrowd(kCrowd, whole));
    }

    const double cost = whole.frames.MeanMilliseconds();
    // A cost in proportion to the people gives 10 here, and fixed work in each frame lowers it.
    // The target of 12 leaves some room above that.
    const double ratio = cost / tenth.frames.MeanMilliseconds();
    Figures::Note({fmt::format("frame without drawing, {} people", whole.people), cost, "ms", kCrowdFrameTarget, 3});
    Figures::Note({fmt::format("  against that of {} people", tenth.people), ratio, "times", kTenfoldCostTarget, 1});
}

void SteadyFrames(benchmark::State& state) {
    Stage stage;
    const int level = stage.BusiestLevel();
    // A first round lets lists find their sizes; the wait keeps its popup's timers out of the second.
    constexpr double kSecondsOnPopup = 5;
    stage.PlayLevel(level, [&] { stage.Step(); });
    stage.Wait(kSecondsOnPopup);

    int steadyFrames = 0;
    std::int64_t allocations = 0;

    const auto runFrame = [&] {
        // The census is taken before the first reading of the counter and again after the second,
        // so its own allocations are not counted.
        const Stage::Census census = stage.TakeCensus();
        const std::int64_t before = AllocationCount();
        stage.Step();
        const std::int64_t made = AllocationCount() - before;
        // A frame in which the census changed, or that was not plain play, is dropped along with
        // its allocations.
        if (stage.TakeCensus() != census || !IsPlainPlay()) return;

        ++steadyFrames;
        allocations += made;
    };
    while (state.KeepRunning()) stage.PlayLevel(level, runFrame);

    Stage::CheckSound();
    const std::string what =
        fmt::format("heap allocations in the {} steady frames of level {}", steadyFrames, level + 1);
    // The target is 0, so a single allocation in a steady frame misses it.
    Figures::Note({what, static_cast<double>(allocations), "", 0});
}

void DrawnFrame(benchmark::State& state) {
    constexpr int kFramesPerDrawing = 60;

    Stage stage;
    const int level = stage.BusiestLevel();
    OffscreenScreen screen(stage.ScreenSize());
    // The first drawing compiles the shaders.
    screen.Draw();
    Stopwatch drawings(Stopwatch::Clock::Wall);
    int mostDrawCalls = 0;

    const auto runFrame = [&] {
        // One frame in 60 is drawn and timed, step included; the others just move the level on.
        if (Time::Frame() % kFramesPerDrawing != 0) return stage.Step();
        drawings.Time([&] {
            stage.Step();
            screen.Draw();
        });
        // Read right after a drawing, since the frames between make none.
        mostDrawCalls = std::max(mostDrawCalls, screen.DrawCalls());
    };
    while (state.KeepRunning()) {
        stage.PlayLevel(level, runFrame);
        state.SetIterationTime(drawings.TotalSeconds());
    }

    Stage::CheckSound();
    const IntVec2 size = screen.Size();
    Figures::Note({fmt::format("frame drawn at {}x{}, level {}", size.x, size.y, level + 1),
                   drawings.MedianMilliseconds(),
                   "ms",
                   {},
                   1});
    Figures::Note({"  draw calls, at the most", static_cast<double>(mostDrawCalls), "", kDrawCallTarget});
}

void DrawnCrowd(benchmark::State& state) {
    Stage stage;
    stage.StartCrowd(kCrowd);
    OffscreenScreen screen(stage.ScreenSize());
    // Drawn once before the stopwatch exists, so that the cost of a first drawing stays out of the
    // laps.
    screen.Draw();
    Stopwatch drawings(Stopwatch::Clock::Wall);

    while (state.KeepRunning()) {
        // Time returns the lap it has just added, so one iteration is one drawn frame.
        state.SetIterationTime(drawings.Time([&] {
            stage.Step();
            screen.Draw();
        }));
    }

    Stage::CheckSound();
    Figures::Note(
        {fmt::format("frame drawn with {} people", Stage::People()), drawings.MedianMilliseconds(), "ms", {}, 1});
    Figures::Note({"  draw calls", static_cast<double>(screen.DrawCalls()), "", kDrawCallTarget});
}

}  // namespace hearthline::Benchmarks
