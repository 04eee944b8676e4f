/*
 * Converts colours between float channels and hexadecimal text, with 255 as the scale in both
 * directions. Alpha is optional in the text: parsing fills in 1, and writing leaves it out once it
 * reaches 1.
 */
#include "platform/core/Color.h"

#include "platform/core/Errors.h"
#include "platform/core/Math.h"

#include <fmt/core.h>

#include <charconv>

namespace hearthline {
namespace {

constexpr float kChannelMax = 255;
constexpr std::string_view kOpaqueForm = "#rrggbb";
constexpr std::string_view kFullForm = "#rrggbbaa";

int ToByte(float channel) {
    // Colour arithmetic can leave the range 0 to 1; clamping keeps the result to two digits.
    return RoundToInt(Clamp01(channel) * kChannelMax);
}

}  // namespace

Color Color::Parse(std::string_view text) {
    const auto broken = [&] { return FormatError(fmt::format("\"{}\" is not a colour such as #ffcc00", text)); };
    if (!text.starts_with('#') || (text.size() != kOpaqueForm.size() && text.size() != kFullForm.size()))
        throw broken();

    const auto channel = [&](int index) {
        const std::string_view digits = text.substr(1 + 2 * index, 2);
        unsigned byte = 0;
        const char* end = digits.data() + digits.size();
        // Parsing stops at the first character that is no hexadecimal digit, so "1g" ends early
        // and is refused.
        if (std::from_chars(digits.data(), end, byte, 16).ptr != end) throw broken();
        return static_cast<float>(byte) / kChannelMax;
    };
    return {channel(0), channel(1), channel(2), text.size() == kFullForm.size() ? channel(3) : 1};
}

std::string Color::ToText() const {
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b));
    return a >= 1 ? opaque : fmt::format("{}{:02x}", opaque, ToByte(a));
}

}  // namespace hearthline
