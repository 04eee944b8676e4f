#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Math.h"
#include "platform/host/Screen.h"

#include <algorithm>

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

/// Reads a command line's "90,0,34,0", the pixels hidden at the top, right, bottom and left, as a stylesheet
/// lists them; throws `FormatError` otherwise.
inline Insets ParseInsets(std::string_view text, IntVec2 screenSize) {
    const std::vector<std::string_view> sides = Split(text, ',');
    std::vector<int> pixels;
    for (const std::string_view side : sides) pixels.push_back(TryParseInt(side).value_or(-1));
    const bool isWhole = sides.size() == 4 && std::ranges::all_of(pixels, [](int value) { return value >= 0; });
    if (!isWhole || pixels[0] + pixels[2] >= screenSize.y || pixels[1] + pixels[3] >= screenSize.x) {
        throw FormatError(std::string(text) + " is not four insets such as 90,0,0,0 that leave some of the screen");
    }
    return {.left = static_cast<float>(pixels[3]),
            .right = static_cast<float>(pixels[1]),
            .top = static_cast<float>(pixels[0]),
            .bottom = static_cast<float>(pixels[2])};
}

}  // namespace hearthline
