/*
 * Steps a 32-bit state and mixes its bits, so that equal seeds give equal streams.
 */
#include "platform/render/Scatter.h"

namespace hearthline {

std::uint32_t Scatter::Next() {
    _state += 0x9e3779b9U;
    std::uint32_t mixed = _state;
    mixed = (mixed ^ (mixed >> 16U)) * 0x85ebca6bU;
    mixed = (mixed ^ (mixed >> 13U)) * 0xc2b2ae35U;
    return mixed ^ (mixed >> 16U);
}

float Scatter::Share() {
    // A float holds 24 bits exactly, so the largest share, 16777215 / 16777216, stays below 1.
    constexpr std::uint32_t kSteps = 1U << 24U;
    return static_cast<float>(Next() % kSteps) / kSteps;
}

Vec3 Scatter::InBox() {
    const float x = Signed();
    const float y = Signed();
    const float z = Signed();
    return {x, y, z};
}

}  // namespace hearthline
