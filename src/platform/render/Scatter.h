#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace hearthline {

/// A repeatable stream of numbers for looks alone, so that art never draws on the game's chance.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed = 0) : _state(seed) {}

    std::uint32_t Next();

    /// A number from 0 to 1.
    float Share();

    /// A number from -1 to 1.
    float Signed() { return 2 * Share() - 1; }

    /// A number between the two of `range`.
    float Within(Vec2 range) { return glm::mix(range.x, range.y, Share()); }

    /// A point whose coordinates each lie from -1 to 1.
    Vec3 InBox();

private:
    std::uint32_t _state;
};

}  // namespace hearthline
