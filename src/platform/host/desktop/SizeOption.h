#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Math.h"

namespace hearthline {

/// Reads a command line's "540x960"; throws `FormatError` otherwise.
inline IntVec2 ParseScreenSize(std::string_view text) {
    constexpr int kLongestSide = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    const IntVec2 size(TryParseInt(sides.front()).value_or(0), TryParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) {
        throw FormatError(std::string(text) + " is not a size such as 540x960");
    }
    return size;
}

}  // namespace hearthline
