/*
 * Holds a colour as four floats and does its arithmetic channel by channel. The operators do not
 * clamp, so a colour may leave the range 0 to 1 until ToText brings it back.
 */
#pragma once

#include <string>
#include <string_view>

namespace hearthline {

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa"; throws `FormatError` otherwise.
    static Color Parse(std::string_view text);
    std::string ToText() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha takes part as well: the sum of two opaque colours has an alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace hearthline
