#include "bench/Benchmarks.h"
#include "bench/Figures.h"
#include "bench/Meters.h"
#include "data/player/ReactivePlayerData.h"
#include "platform/outside/local/HttpRemoteValues.h"
#include "platform/reflect/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace hearthline::Benchmarks {
namespace {

/// Under the 1 MiB that an answer may hold.
constexpr int kRemoteKeys = 75000;
constexpr int kUnknownKeys = 60000;
constexpr int kQuarter = 4;
/// A cost in proportion to the bytes gives 4, one that grows with their square 16; a busy machine adds to either.
constexpr double kFourfoldCostTarget = 8;
constexpr double kReadTarget = 100;

/// {"k00000":123,"k00001":123,...}: 13 bytes a key.
std::string RemoteAnswer(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += fmt::format("{}\"k{:05}\":123", i == 0 ? "" : ",", i);
    return text + "}";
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

// Apart, so that a profiler can tell the two sizes apart: valgrind --tool=callgrind --toggle-collect='*ReadWhole*'.

template <class Read>
[[gnu::noipa]] double ReadWhole(const std::string& text, Read read) {
    return Milliseconds(text, read);
}

template <class Read>
[[gnu::noipa]] double ReadQuarter(const std::string& text, Read read) {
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
        NoteCost("remote answer read", kRemoteKeys, RemoteAnswer, HttpRemoteValues::Parse);
        NoteCost("player file read, unknown", kUnknownKeys, PlayerFile, FromJson<ReactivePlayerData>);
    }
}

}  // namespace hearthline::Benchmarks
