#pragma once

#include <string_view>

namespace benchmark {
class State;
}

/// Each of these notes its figures in `Figures`.
namespace hearthline::Benchmarks {

// Frames, in this process.
void BusiestLevel(benchmark::State& state);
void Crowd(benchmark::State& state);
void SteadyFrames(benchmark::State& state);
void DrawnFrame(benchmark::State& state);
void DrawnCrowd(benchmark::State& state);
void PersonTriangles(benchmark::State& state);
/// Runs this program with `kIdleFramesArgument` under callgrind.
void IdleFrame(benchmark::State& state);
void SavingFrames(benchmark::State& state);
/// What the save check costs the frame with the largest records that a load admits.
void SaveTick(benchmark::State& state);
/// What a change of one preference costs the frame when the file is as large as a load admits.
void PreferencesTick(benchmark::State& state);
/// Instructions, counted in processes of their own.
void CrowdInstructions(benchmark::State& state);
/// A new player's first session, drawn and timed in this process, and counted in another.
void FirstSession(benchmark::State& state);

// Sound.
/// Runs this program with `kSoundStartsArgument` under callgrind.
void SoundStarts(benchmark::State& state);
/// Decodes as the browser's speaker does, natively.
void FirstPlays(benchmark::State& state);

// Whole programs, in processes of their own.
void Start(benchmark::State& state);
void Memory(benchmark::State& state);

// Reading documents that are large, but within what the game accepts.
void JsonCost(benchmark::State& state);

/// `Start` runs this program with this argument and a data folder, to have it call `DrawFirstFrame`.
inline constexpr std::string_view kFirstFrameArgument = "--first-frame";
/// Starts the game as the desktop program does, and prints a line after each of the three steps to its first picture.
void DrawFirstFrame(const char* dataFolder);

inline constexpr std::string_view kIdleFramesArgument = "--idle-frames";
/// Leaves a level alone for a while, and counts the instructions of its frames only.
void RunIdleFrames();
/// `CrowdInstructions` runs this program under the instruction counter with this argument and a number of people, to
/// have it call `CountCrowd`.
inline constexpr std::string_view kCrowdCostArgument = "--crowd-cost";
/// Counts the frames of an empty board, of a crowd of about this many people and of a plain loop on the same crowd,
/// and prints the crowd's size in the game and in the loop.
void CountCrowd(int people);
inline constexpr std::string_view kFirstSessionArgument = "--first-session";
/// Plays a first session without drawing, dumping the instruction counter's figures after each frame and saying a
/// line for each dump.
void CountFirstSession();
inline constexpr std::string_view kSoundStartsArgument = "--sound-starts";
/// Starts every effect and the music into a mixer of its own, counting the starts only, and prints the effects'
/// number.
void CountSoundStarts();

}  // namespace hearthline::Benchmarks
