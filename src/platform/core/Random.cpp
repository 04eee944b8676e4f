/*
 * Draws numbers by scrambling a 64-bit counter. The runtime holds two such generators: one serves
 * the shared draws, the other only supplies seeds to NewGenerator, which is why the two sequences
 * do not affect each other.
 */
#include "platform/core/Random.h"

#include "platform/core/Static.h"

namespace hearthline {
namespace {

struct Sources {
    RandomGenerator shared;
    RandomGenerator seeds;
};

Static<Sources> sources;

}  // namespace

std::uint64_t RandomGenerator::NextBits() {
    // A counter with an odd step, scrambled by two rounds of shifting and multiplying.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
}

int RandomGenerator::Next(int count) {
    return Range(0, count);
}

int RandomGenerator::Range(int min, int max) {
    // This also keeps the span above zero for the remainder below.
    if (max <= min) return min;
    // Widened first, since max - min can exceed int; Range(5, 8) has a span of 3 and gives 5 to 7.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomGenerator::Range(float min, float max) {
    // A float holds 24-bit integers exactly, and dividing by the largest of them makes both ends
    // reachable.
    constexpr std::uint64_t kSteps = (1U << 24U) - 1;
    return min + (max - min) * (static_cast<float>(NextBits() & kSteps) / static_cast<float>(kSteps));
}

void Random::Seed(std::uint64_t seed) {
    sources.shared = RandomGenerator(seed);
    sources.seeds = RandomGenerator(~seed);
}

int Random::Range(int min, int max) {
    return sources.shared.Range(min, max);
}

float Random::Range(float min, float max) {
    return sources.shared.Range(min, max);
}

RandomGenerator Random::NewGenerator() {
    return RandomGenerator(sources.seeds.NextBits());
}

}  // namespace hearthline
