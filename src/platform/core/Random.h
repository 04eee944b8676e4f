#pragma once

#include <cstdint>

namespace hearthline {

/// A small generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits();
    /// Uniform in [0, count); 0 when `count` is not positive.
    int Next(int count);
    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Uniform in [min, max].
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The runtime's shared source of chance, seeded by the host. Decoration takes a generator of its
/// own, so that what is drawn never changes how a game goes.
namespace Random {

void Seed(std::uint64_t seed);
/// Uniform in [min, max).
int Range(int min, int max);
/// Uniform in [min, max].
float Range(float min, float max);
/// A freshly seeded generator; making one does not disturb the shared draws.
RandomGenerator NewGenerator();

}  // namespace Random
}  // namespace hearthline
