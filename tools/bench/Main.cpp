/*
 * Runs the benchmarks and then prints the table of figures, or does one piece of work as the child
 * of a benchmark. Some measurements need a process of their own, so they start this program again
 * with a special first argument, and main goes straight to that work and returns. Without such an
 * argument the benchmark library reads the command line, runs what AddBenchmarks has registered,
 * and the figures noted on the way are printed last.
 */
#include "bench/Benchmarks.h"
#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace hearthline {
namespace {

/// Every benchmark does a fixed amount of play, so that two runs measure the same frames.
benchmark::internal::Benchmark& Add(const char* name, void (*run)(benchmark::State&), int iterations) {
    return *benchmark::RegisterBenchmark(name, run)->Iterations(iterations)->Unit(benchmark::kMillisecond);
}

void AddBenchmarks() {
    // With manual time the library reports what the benchmark passes to SetIterationTime, so setup
    // inside an iteration stays out. A benchmark registered this way has to set it in each
    // iteration.
    Add("BusiestLevel", Benchmarks::BusiestLevel, 5).UseManualTime();
    Add("Crowd", Benchmarks::Crowd, 5).UseManualTime();
    Add("SteadyFrames", Benchmarks::SteadyFrames, 1);
    Add("DrawnFrame", Benchmarks::DrawnFrame, 1).UseManualTime();
    Add("DrawnCrowd", Benchmarks::DrawnCrowd, 5).UseManualTime();
    Add("PersonTriangles", Benchmarks::PersonTriangles, 1);
    Add("IdleFrame", Benchmarks::IdleFrame, 1);
    Add("SavingFrames", Benchmarks::SavingFrames, 3).UseManualTime();
    Add("SaveTick", Benchmarks::SaveTick, 1);
    Add("PreferencesTick", Benchmarks::PreferencesTick, 1);
    Add("CrowdInstructions", Benchmarks::CrowdInstructions, 1);
    Add("FirstSession", Benchmarks::FirstSession, 1);
    Add("SoundStarts", Benchmarks::SoundStarts, 1);
    Add("FirstPlays", Benchmarks::FirstPlays, 1);
    Add("Start", Benchmarks::Start, 7).UseManualTime();
    Add("Memory", Benchmarks::Memory, 200);
    Add("JsonCost", Benchmarks::JsonCost, 1);
}

}  // namespace
}  // namespace hearthline

int main(int argumentCount, char** arguments) try {
    using namespace hearthline;
    // The child modes come before the library's own parsing, which would report their arguments as
    // unrecognized. The number of arguments has to fit as well.
    if (argumentCount == 3 && arguments[1] == Benchmarks::kFirstFrameArgument) {
        Benchmarks::DrawFirstFrame(arguments[2]);
        return EXIT_SUCCESS;
    }
    if (argumentCount == 2 && arguments[1] == Benchmarks::kIdleFramesArgument) {
        Benchmarks::RunIdleFrames();
        return EXIT_SUCCESS;
    }
    if (argumentCount == 2 && arguments[1] == Benchmarks::kFirstSessionArgument) {
        Benchmarks::CountFirstSession();
        return EXIT_SUCCESS;
    }
    if (argumentCount == 2 && arguments[1] == Benchmarks::kSoundStartsArgument) {
        Benchmarks::CountSoundStarts();
        return EXIT_SUCCESS;
    }
    if (argumentCount == 3 && arguments[1] == Benchmarks::kCrowdCostArgument) {
        Benchmarks::CountCrowd(std::stoi(arguments[2]));
        return EXIT_SUCCESS;
    }

    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return EXIT_FAILURE;

    AddBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Figures::Print();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // What was noted before the error is still printed, so a late failure does not lose the
    // earlier results.
    hearthline::Figures::Print();
    std::cerr << "hearthline-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
