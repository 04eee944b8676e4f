/*
 * Spoils a text in place, as a test of whoever reads it. ChangeValue swaps one number or text
 * value for an awkward one and leaves the structure around it mostly whole, while ChangeBytes
 * changes, cuts, removes or repeats raw bytes wherever they fall. All choices come from the
 * caller's dice, so the same dice and input give the same damage.
 */
#include "faults/Damage.h"

#include "platform/core/Errors.h"
#include "platform/core/Random.h"

#include <string_view>
#include <vector>

namespace hearthline::Damage {
namespace {

constexpr std::string_view kAwkwardNumbers[] = {
    "0",          "-1",
    "1",          "2",
    "3",          "4",
    "9",          "100",
    "1000",       "-999",
    "0.01",       "1e-30",
    "2147483647", "-2147483648",
    "2147483648", "9223372036854775807",
    "3e38",       "-3e38",
    "1e999",      "null",
    "[]",         "-9223372036854775808",
};

// These go between the quotes that are already there, so none of them may hold a quote. The
// doubled backslashes put the escapes themselves into the file.
constexpr std::string_view kAwkwardTexts[] = {
    "",         "{0}{", "%s%n", "<color=#><b></size>", "\\u0000\\n", "\\ud83d\\ude00\\u202e", "../..",
    "file:///", "nan",  "1e99",
};

template <std::size_t Count>
std::string_view AnyOf(const std::string_view (&choices)[Count], RandomGenerator& dice) {
    return choices[dice.NextBits() % Count];
}

/// Where a number begins, or the inside of a text that is a member's value.
std::vector<std::size_t> ValueStarts(std::string_view text) {
    constexpr std::string_view kBeforeNumber = ":[, -T";

    std::vector<std::size_t> starts;
    // Starts at 1 because it looks at the byte before. In "a": -12 only the 1 is a start, as the 2
    // follows a digit.
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool isNumber = text[i] >= '0' && text[i] <= '9' && kBeforeNumber.find(text[i - 1]) != std::string::npos;
        const std::string_view before = text.substr(0, i);
        if (isNumber || before.ends_with(":\"") || before.ends_with(": \"")) starts.push_back(i);
    }
    return starts;
}

void ChangeByte(std::string& bytes, RandomGenerator& dice) {
    if (!bytes.empty()) bytes[dice.Next(SizeOf(bytes))] = static_cast<char>(dice.NextBits());
}

}  // namespace

void ChangeValue(std::string& bytes, RandomGenerator& dice) {
    const std::vector<std::size_t> starts = ValueStarts(bytes);
    if (starts.empty()) return ChangeByte(bytes, dice);

    std::size_t start = starts[dice.Next(SizeOf(starts))];
    if (bytes[start - 1] == '"') {
        // For an empty text the start is the closing quote, and the new text is simply inserted.
        // If no quote follows, the rest of the bytes is replaced.
        bytes.replace(start, bytes.find('"', start) - start, AnyOf(kAwkwardTexts, dice));
        return;
    }
    const std::size_t end = bytes.find_first_not_of("0123456789.e", start);
    // Takes the sign along, so that -1 in place of -5 does not become --1.
    if (bytes[start - 1] == '-') --start;
    bytes.replace(start, end - start, AnyOf(kAwkwardNumbers, dice));
}

void ChangeBytes(std::string& bytes, RandomGenerator& dice) {
    constexpr int kLongestPiece = 40;
    constexpr int kMostRepeats = 300;

    const int place = dice.Next(SizeOf(bytes));
    // Up to 40 bytes, fewer near the end, which is why the erasure below goes by the piece's own
    // size.
    const std::string piece = bytes.substr(place, 1 + dice.Next(kLongestPiece));
    switch (dice.Next(4)) {
        case 0: return ChangeByte(bytes, dice);
        case 1: return bytes.resize(place);
        case 2: bytes.erase(place, piece.size()); return;
        default:
            // Counts down to 0 inclusive, so at least one copy is added beside the piece that is
            // there.
            for (int left = dice.Next(kMostRepeats); left >= 0; --left) bytes.insert(place, piece);
    }
}

}  // namespace hearthline::Damage
