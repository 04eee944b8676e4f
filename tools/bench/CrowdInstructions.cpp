/*
 * Counts the processor instructions that one person costs in one frame, in the game and in a plain
 * loop. For each crowd size MeasureCost starts this same program again under callgrind, and there
 * CountCrowd does the work. The child writes three dumps through Count and then prints two
 * averages of people; the parent divides the dumps' totals by them. The order of the Count calls
 * has to match Dump, and the order of the printed lines has to match the reads in MeasureCost.
 */
#include "bench/Benchmarks.h"
#include "bench/ChildProcess.h"
#include "bench/Figures.h"
#include "bench/PlainCrowd.h"
#include "bench/Stage.h"
#include "bot/GameProbe.h"
#include "game/board/GameBoard.h"
#include "platform/core/Errors.h"
#include "play/PlaySession.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace hearthline::Benchmarks {
namespace {

constexpr std::array kCrowds = {250, 2500, 5000};
constexpr int kMeasuredCrowd = 2500;
constexpr double kPersonTarget = 300;
/// The cost of a person may grow this much with the crowd.
constexpr double kGrowthTarget = 1.1;

constexpr int kFrames = 120;
/// Long enough for the crowd to reach its size.
constexpr double kSecondsToFill = 10;
constexpr auto kFrame = static_cast<float>(PlaySession::kFrame);

/// Each measurement is one dump of the instruction counter, in this order.
enum class Dump : std::uint8_t { Empty = 1, Game, Plain };

/// Counts the instructions of some frames alone.
template <class Work>
void Count(Work work) {
    // Instrumentation is off outside these lines, so filling a crowd between two calls goes
    // uncounted and runs faster. Each dump request writes the next numbered file.
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int frame = 0; frame < kFrames; ++frame) work();
    CALLGRIND_DUMP_STATS;
    CALLGRIND_STOP_INSTRUMENTATION;
}

void Say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

std::string OwnPath() {
    std::array<char, PATH_MAX> path{};
    // readlink adds no terminating zero, so the length it returns marks the end of the path.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) throw Error("the benchmark cannot find itself");
    return {path.data(), static_cast<std::size_t>(length)};
}

/// The instructions counted in one dump.
double Instructions(const std::filesystem::path& output, Dump dump) {
    const std::filesystem::path file = output.string() + fmt::format(".{}", static_cast<int>(dump));
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) {
        // From "totals: 4200" this passes " 4200" on, and stod skips the leading space.
        if (line.starts_with("totals: ")) return std::stod(line.substr(line.find(' ')));
    }
    throw Error("the instruction counter wrote no " + file.string());
}

struct Cost {
    double game = 0;
    double plain = 0;
};

/// Instructions a person and frame, in the game and in the plain loop.
Cost MeasureCost(int people, const std::filesystem::path& folder) {
    const std::filesystem::path output = folder / fmt::format("crowd{}", people);
    int gamePeople = 0;
    int plainPeople = 0;
    {
        // The block ends the child before its dumps are read, since the destructor waits for its
        // exit.
        const ChildProcess counted({"valgrind", "--tool=callgrind", "--instr-atstart=no",
                                    "--callgrind-out-file=" + output.string(), OwnPath(),
                                    std::string(kCrowdCostArgument), std::to_string(people)});
        gamePeople = std::stoi(counted.ReadLine());
        plainPeople = std::stoi(counted.ReadLine());
    }
    if (gamePeople <= 0 || plainPeople <= 0) throw Error(fmt::format("a crowd of {} people stayed empty", people));

    const double empty = Instructions(output, Dump::Empty);
    // The cost of an empty frame comes off the game alone, because the plain loop steps no stage.
    // If 90,000,000 instructions remain, 120 frames and 2500 people make it 300 a person and
    // frame.
    const double game = Instructions(output, Dump::Game) - empty;
    const double plain = Instructions(output, Dump::Plain);
    return {game / kFrames / gamePeople, plain / kFrames / plainPeople};
}

}  // namespace

void CountCrowd(int people) {
    Stage stage;
    stage.StartEmptyCrowd();
    stage.Wait(1);
    Count([&] { stage.Step(); });

    stage.StartCrowd(people);
    int gamePeople = 0;
    Count([&] {
        stage.Step();
        // Summed over the frames, since the crowd may change while it is counted; the average is
        // taken when it is printed.
        gamePeople += Stage::People();
    });

    // The board is that of the running game, so the stage has to be started first.
    PlainCrowd plain(*GameProbe::Board());
    for (int frame = 0; frame < static_cast<int>(kSecondsToFill / kFrame); ++frame) plain.Step(kFrame);
    int plainPeople = 0;
    Count([&] {
        plain.Step(kFrame);
        plainPeople += plain.People();
    });

    Say(std::to_string(gamePeople / kFrames));
    Say(std::to_string(plainPeople / kFrames));
}

void CrowdInstructions(benchmark::State& state) {
    // The process id keeps the dumps of two simultaneous runs apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("crowd-cost-{}", getpid());
    std::filesystem::create_directories(folder);
    std::array<Cost, kCrowds.size()> costs;
    while (state.KeepRunning()) {
        for (std::size_t crowd = 0; crowd < kCrowds.size(); ++crowd) costs[crowd] = MeasureCost(kCrowds[crowd], folder);
    }
    std::filesystem::remove_all(folder);

    // The indexes here and below follow the order of kCrowds; index 1 has to stay the size named
    // by kMeasuredCrowd.
    const Cost measured = costs[1];
    Figures::Note(
        {fmt::format("instructions a person and frame, {} people", kMeasuredCrowd), measured.game, "", kPersonTarget});
    for (const std::size_t crowd : {0, 2}) {
        // The other sizes are held against the middle one of the same run: a measured 290 gives
        // them a target of 319.
        Figures::Note({fmt::format("  with {} people", kCrowds[crowd]), costs[crowd].game, "",
                       std::round(measured.game * kGrowthTarget)});
    }
    // The same target, in plain loops of this run. Rounded, it would be stricter than the target it stands for.
    Figures::Note({"  against a plain loop on the same crowd", measured.game / measured.plain, "times",
                   kPersonTarget / measured.plain, 1});
    Figures::Note({"  the plain loop's instructions a person and frame", measured.plain, "", {}});
}

}  // namespace hearthline::Benchmarks
