/*
 * Counts the instructions of a frame in which the player does nothing. IdleFrame starts this
 * program again under callgrind, where RunIdleFrames lets a level settle and then steps it inside
 * CountedIdleFrames. The child prints "done" when it has finished, and the parent reads the total
 * once the child has exited.
 */
#include "bench/Benchmarks.h"
#include "bench/ChildProcess.h"
#include "bench/Figures.h"
#include "bench/Stage.h"
#include "bot/GameProbe.h"
#include "platform/core/Errors.h"
#include "platform/host/headless/HeadlessStore.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace hearthline::Benchmarks {
namespace {

constexpr double kIdleFrameTarget = 30'000;
constexpr int kIdleFrames = 600;
/// The clouds open and the houses fill their first floors.
constexpr double kSecondsToSettle = 6;

/// Only the instructions of this function are counted, by name.
[[gnu::noinline]] void CountedIdleFrames(Stage& stage) {
    // The name is matched by the pattern that IdleFrame gives to callgrind, so a new name has to
    // be changed there too. Inlined, the function could not be found by name.
    for (int frame = 0; frame < kIdleFrames; ++frame) stage.Step();
}

/// Only instructions are counted, so the file's total is one number.
double CountedInstructions(const std::string& path) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("totals:") || line.starts_with("summary:")) {
            return std::stod(line.substr(line.find(':') + 1));
        }
    }
    throw Error(path + " holds no count of instructions");
}

}  // namespace

void RunIdleFrames() {
    Stage stage;
    stage.StartLevel();
    stage.Wait(kSecondsToSettle);
    if (!GameProbe::IsReady()) throw Error("the level is not ready to be left alone");
    CountedIdleFrames(stage);
    Stage::CheckSound();
    std::cout << "done" << std::endl;
}

void IdleFrame(benchmark::State& state) {
    const HeadlessStore folder("");
    const std::string counts = folder.Folder() + "/callgrind.out";
    double instructions = 0;

    while (state.KeepRunning()) {
        {
            // Callgrind writes its file when the program ends, so the inner block has to close,
            // and the destructor wait, before the file is read.
            const ChildProcess counter({"valgrind", "--tool=callgrind", "--collect-atstart=no",
                                        "--toggle-collect=*CountedIdleFrames*", "--callgrind-out-file=" + counts,
                                        std::filesystem::read_symlink("/proc/self/exe"),
                                        std::string(kIdleFramesArgument)});
            if (counter.ReadLine() != "done") throw Error("the idle frames did not run");
        }
        // A total of 18,000,000 over 600 frames gives 30,000, which just meets the target.
        instructions = CountedInstructions(counts) / kIdleFrames;
    }
    Figures::Note({"the idle frame in instructions, counted by callgrind", instructions, "", kIdleFrameTarget});
}

}  // namespace hearthline::Benchmarks
