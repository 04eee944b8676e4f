/*
 * Measures each frame of a new player's first session in two ways. FirstSession plays the script
 * here with drawing, timed by the wall clock, and then has CountedSession play it without drawing
 * in a child under callgrind. The child runs CountFirstSession, which writes one dump a frame and
 * announces it with a line, so that the parent can read and delete it while the session goes on.
 * Both runs go through PlayFirstSession, and a frame's index means the same frame in both, which
 * lets the costs of one be looked up by the worst frame of the other.
 */
#include "bench/Benchmarks.h"
#include "bench/ChildProcess.h"
#include "bench/Figures.h"
#include "bench/Meters.h"
#include "framework/kernel/IntroSceneLoader.h"
#include "game/flow/GameRoot.h"
#include "platform/core/Errors.h"
#include "platform/host/headless/HeadlessStore.h"
#include "platform/scene/Scenes.h"
#include "play/PlaySession.h"
#include "play/Script.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace hearthline::Benchmarks {
namespace {

constexpr double kDrawnFrameTarget = 16.7;
constexpr double kInstructionTarget = 5e6;
constexpr double kMillion = 1e6;

/// What each frame cost; the frames are those of one session, counted from 0.
struct SessionCosts {
    // The index is the frame's number, so nothing may be left out or added in between.
    std::vector<double> values;
    /// The first frame after the intro's loading bar was full.
    int firstAfterLoading = -1;
    /// The frame that built the first level.
    int firstLevel = -1;

    double Median(int from) const {
        std::vector<double> sorted(values.begin() + from, values.end());
        // Only the middle element has to be in its place. With an even number of frames it is the
        // upper of the two middle ones: index 2 of 4.
        std::nth_element(sorted.begin(), sorted.begin() + SizeOf(sorted) / 2, sorted.end());
        return At(sorted, SizeOf(sorted) / 2);
    }

    /// The costliest frame from this one on.
    int Costliest(int from) const {
        // A start of -1 means that the moment was never seen, as when the loading bar did not
        // fill.
        if (from < 0 || from >= SizeOf(values)) throw Error("the session has no frames to measure");
        return static_cast<int>(std::max_element(values.begin() + from, values.end()) - values.begin());
    }
};

bool IsLoadingBarShown() {
    const Ref<IntroSceneLoader> intro = Scenes::FindComponent<IntroSceneLoader>(Inactive::Include);
    // Without a loader in the scene, the bar counts as not shown.
    return intro && intro->progress.Value() < 1;
}

bool IsLevelBuilt() {
    return GameRoot::Instance && GameRoot::Instance->BuiltLevel() >= 0;
}

/// Plays the session of a new player from the script, and gives each frame's cost, as `measure` takes it.
SessionCosts PlayFirstSession(bool isDrawn, const std::function<double(const std::function<void()>&)>& measure) {
    std::ifstream script(HEARTHLINE_FIRST_SESSION);
    if (!script) throw Error(std::string(HEARTHLINE_FIRST_SESSION) + " cannot be read");

    SessionCosts costs;
    PlaySession session;
    session.drawsEveryFrame = isDrawn;
    session.runFrame = [&](const std::function<void()>& frame) {
        // Asked before the frame runs, so the number of costs so far is the index of the frame
        // about to run: after 40 recorded frames it is 40.
        if (costs.firstAfterLoading < 0 && !IsLoadingBarShown()) costs.firstAfterLoading = SizeOf(costs.values);
        costs.values.push_back(measure(frame));
        // Asked after the frame, whose cost is already in the list, hence the 1 taken off.
        if (costs.firstLevel < 0 && IsLevelBuilt()) costs.firstLevel = SizeOf(costs.values) - 1;
    };
    session.Start();
    std::ostringstream state;
    RunScript(session, script, state);
    PlaySession::Quit();
    return costs;
}

std::string OwnPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// The instructions of one dump of the counter, which counts nothing else.
double Instructions(const std::string& file) {
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("totals:")) return std::stod(line.substr(line.find(':') + 1));
    }
    throw Error(file + " holds no count of instructions");
}

/// Each frame's instructions, from a run of the session under the counter; each dump is read and removed as it comes.
SessionCosts CountedSession(const std::string& folder) {
    const std::string output = folder + "/session";
    // Collection starts switched off, and the child toggles it around each frame.
    const ChildProcess counter({"valgrind", "--tool=callgrind", "--collect-atstart=no", "--dump-line=no",
                                "--callgrind-out-file=" + output, OwnPath(), std::string(kFirstSessionArgument)});
    SessionCosts costs;
    // Each line other than "loaded" and "done" stands for one finished dump. ReadLine throws if
    // the child ends before "done", so a broken session cannot pass for a short one.
    for (std::string line = counter.ReadLine(); line != "done"; line = counter.ReadLine()) {
        if (line.starts_with("loaded ")) {
            costs.firstAfterLoading = std::stoi(line.substr(line.find(' ') + 1));
            continue;
        }
        // Callgrind numbers its dumps from 1, so frame 0 is in "session.1".
        const std::string dump = fmt::format("{}.{}", output, costs.values.size() + 1);
        costs.values.push_back(Instructions(dump));
        std::filesystem::remove(dump);
    }
    return costs;
}

std::string FrameName(int frame) {
    return fmt::format("frame {} ({:.1f} s)", frame, frame * PlaySession::kFrame);
}

}  // namespace

void CountFirstSession() {
    const SessionCosts costs = PlayFirstSession(false, [](const std::function<void()>& frame) {
        // The toggles leave the harness itself out of the count. A dump also sets the counters
        // back to zero, so each file holds one frame. The line comes after the dump and is
        // flushed, since the parent opens the file as soon as it reads it.
        CALLGRIND_TOGGLE_COLLECT;
        frame();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS;
        std::cout << "frame" << std::endl;
        return 0.0;
    });
    // The index is known only after the session, so it follows all the frames.
    std::cout << "loaded " << costs.firstAfterLoading << '\n' << "done" << std::endl;
}

void FirstSession(benchmark::State& state) {
    const HeadlessStore folder("");
    SessionCosts drawn;
    SessionCosts counted;

    while (state.KeepRunning()) {
        // A new stopwatch for each frame, as the costs are kept by SessionCosts; the factor turns
        // seconds into milliseconds.
        drawn = PlayFirstSession(true, [](const std::function<void()>& frame) {
            return Stopwatch(Stopwatch::Clock::Wall).Time(frame) * 1e3;
        });
        counted = CountedSession(folder.Folder());
    }
    // The figures below use an index from one run in the other, which needs equally many frames.
    if (counted.values.size() != drawn.values.size()) throw Error("the counted session took other frames");

    const int longest = drawn.Costliest(drawn.firstAfterLoading);
    Figures::Note({"the longest drawn frame of a first session, after its loading bar", drawn.values[longest], "ms",
                   kDrawnFrameTarget, 1});
    Figures::Note({fmt::format("  it is {}; the game's own instructions in it", FrameName(longest)),
                   counted.values[longest] / kMillion,
                   "M",
                   {},
                   2});
    // Median does not check its start; the call to Costliest above has done so with the same
    // value.
    Figures::Note(
        {"  the median drawn frame after the loading bar", drawn.Median(drawn.firstAfterLoading), "ms", {}, 1});
    // If no level was built, the index is still -1 and `at` throws.
    Figures::Note({fmt::format("  the frame that builds the first level ({})", FrameName(drawn.firstLevel)),
                   drawn.values.at(drawn.firstLevel),
                   "ms",
                   {},
                   1});
    // Frame 0 is left out.
    const int costliest = counted.Costliest(1);
    Figures::Note({"the most of the game's own instructions in a frame after the first",
                   counted.values[costliest] / kMillion, "M", kInstructionTarget / kMillion, 2});
    Figures::Note(
        {fmt::format("  it is {}; drawn, it took", FrameName(costliest)), drawn.values[costliest], "ms", {}, 1});
}

}  // namespace hearthline::Benchmarks
