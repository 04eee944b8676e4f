#include "bench/Benchmarks.h"
#include "bench/Figures.h"
#include "bench/Meters.h"
#include "data/player/ReactivePlayerData.h"
#include "platform/outside/local/HttpRemoteValues.h"
#include "platform/reflect/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace hearthline::Benchmarks {
namespace {

/// Under the 1 MiB that an answer may hold.
constexpr int kRemoteKeys = 75000;
constexpr int kUnknownKeys = 60000;
constexpr int kQuarter = 4;
/// A cost in proportion to the bytes gives 4, one that grows with their square 16; a busy machine adds to either.
constexpr double kFourfoldCostTarget = 8;
constexpr double kReadTarget = 100;

/// {"k00000":123,"k00001":123,...}: 13 bytes a key, in the order of their names unless `isShuffled`.
std::string RemoteAnswer(int keys, bool isShuffled) {
    std::vector<int> names(keys);
    std::iota(names.begin(), names.end(), 0);
    // A fixed seed, so that every run reads the same text.
    if (isShuffled) std::shuffle(names.begin(), names.end(), std::mt19937(keys));
    std::string text = "{";
    for (const int name : names) text += fmt::format("{}\"k{:05}\":123", text.size() == 1 ? "" : ",", name);
    return text + "}";
}

std::string SortedAnswer(int keys) {
    return RemoteAnswer(keys, false);
}

std::string ShuffledAnswer(int keys) {
    return RemoteAnswer(keys, true);
}

/// A saved record followed by members that a later version of the game may have written.
std::string PlayerFile(int unknownKeys) {
    std::string text = ToJson(ReactivePlayerData());
    text.pop_back();
    for (int i = 0; i < unknownKeys; ++i) text += fmt::format(",\"saved{:05}\":1", i);
    return text + "}";
}

/// Gives the median of the milliseconds that reading took.
template <class Read>
double Milliseconds(const std::string& text, Read read) {
    constexpr int kLaps = 5;
    Stopwatch stopwatch(Stopwatch::Clock::Processor);
    for (int lap = 0; lap < kLaps; ++lap) stopwatch.Time([&] { benchmark::DoNotOptimize(read(text)); });
    return stopwatch.MedianMilliseconds();
}

// Apart, so that a profiler can tell the sizes and orders apart: valgrind --tool=callgrind
// --toggle-collect='*ReadWhole*'.

template <class Read>
[[gnu::noipa]] double ReadWhole(const std::string& text, Read read) {
    return Milliseconds(text, read);
}

template <class Read>
[[gnu::noipa]] double ReadQuarter(const std::string& text, Read read) {
    return Milliseconds(text, read);
}

template <class Read>
[[gnu::noipa]] double ReadShuffled(const std::string& text, Read read) {
    return Milliseconds(text, read);
}

template <class Read>
void NoteCost(const std::string& what, int keys, std::string (*make)(int), Read read) {
    const std::string text = make(keys);
    const double whole = ReadWhole(text, read);
    const double quarter = ReadQuarter(make(keys / kQuarter), read);
    Figures::Note({fmt::format("{}, {} keys, {} KB", what, keys, text.size() / 1000), whole, "ms", kReadTarget, 1});
    Figures::Note(
        {fmt::format("  against {} keys", keys / kQuarter), whole / quarter, "times", kFourfoldCostTarget, 1});
}

}  // namespace

void JsonCost(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        NoteCost("remote answer read", kRemoteKeys, SortedAnswer, HttpRemoteValues::Parse);
        Figures::Note({"  its keys shuffled", ReadShuffled(ShuffledAnswer(kRemoteKeys), HttpRemoteValues::Parse), "ms",
                       kReadTarget, 1});
        NoteCost("player file read, unknown", kUnknownKeys, PlayerFile, FromJson<ReactivePlayerData>);
    }
}

}  // namespace hearthline::Benchmarks
