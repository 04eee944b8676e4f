#pragma once

#include "platform/reflect/Enum.h"

#include <cstdint>

namespace hearthline {

/// Sides of a cell as flags. `TOP_LEFT` is not the union of its two sides; stored data relies on its value.
SIZED_ENUM(PointDirection, std::uint8_t, NONE = 0, TOP = 1, RIGHT = 2, BOTTOM = 4, LEFT = 8, VERTICAL = 5,
           HORIZONAL = 10, TOP_RIGHT = 3, BOTTOM_RIGHT = 6, TOP_LEFT = 11, BOTTOM_LEFT = 12);

namespace MyArrayExtensions {

inline PointDirection Add(PointDirection direction, PointDirection add) {
    return static_cast<PointDirection>(static_cast<unsigned>(direction) | static_cast<unsigned>(add));
}

inline PointDirection Remove(PointDirection direction, PointDirection remove) {
    return static_cast<PointDirection>(static_cast<unsigned>(direction) & ~static_cast<unsigned>(remove));
}

/// Whether every bit of `key` is in `direction`.
inline bool Contain(PointDirection direction, PointDirection key) {
    return Add(direction, key) == direction;
}

/// Whether the two share a bit.
inline bool NotNull(PointDirection direction, PointDirection key) {
    return Remove(direction, key) != direction;
}

}  // namespace MyArrayExtensions
}  // namespace hearthline
