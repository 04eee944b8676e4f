/*
 * Reads a text as a number or a truth value; `AsLong` tries a whole number first and falls back on
 * `AsDouble`.
 */
#include "platform/outside/RemoteValueService.h"

#include "platform/core/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace hearthline {

std::int64_t RemoteValue::AsLong() const {
    if (const auto whole = TryParseLong(text)) return *whole;

    // Just below the 64-bit limit of about 9.22e18, so the cast stays defined: a parsed 1e30 gives
    // 9000000000000000000.
    constexpr double kLargest = 9e18;
    return static_cast<std::int64_t>(std::clamp(AsDouble(), -kLargest, kLargest));
}

double RemoteValue::AsDouble() const {
    const double real = TryParseReal(text).value_or(0);
    // This also keeps NaN, which `clamp` would let through, away from the cast in `AsLong`.
    return std::isfinite(real) ? real : 0;
}

bool RemoteValue::AsBoolean() const {
    std::string word(Trim(text));
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return word == "true" || word == "1" || word == "yes" || word == "on";
}

}  // namespace hearthline
