#pragma once

#include "platform/core/Math.h"
#include "platform/reflect/Enum.h"

namespace hearthline {

ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// The alignment's place in a unit square, from the bottom left.
inline Vec2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0F;
}

}  // namespace hearthline
