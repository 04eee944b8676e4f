/*
 * Writes numbers by a specifier, fills the numbered placeholders of a pattern, and reads numbers
 * back from text. A pattern runs through FormatList, which hands each placeholder to
 * FillPlaceholder and so to FormatNumber; there most letters and all custom pictures end as a
 * Picture for WriteByPicture. The Try functions answer bad text with an empty optional, while
 * ParseInt and ParseFloat turn that into a FormatError.
 */
#include "platform/core/Format.h"

#include "platform/core/Errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace hearthline {
namespace {

constexpr int kMostDigits = 99;
constexpr int kDefaultDecimals = 2;

/// How many digits a number gets on each side of its point.
struct Picture {
    int wholeDigits = 1;
    int decimals = 0;
    // Places after the fixed ones, shown only as far as they are not trailing zeros.
    int optionalDecimals = 0;
    bool isGrouped = false;
};

std::string WriteByPicture(const FormatArgument& number, Picture picture, double factor = 1) {
    const auto* integer = std::get_if<std::int64_t>(&number.value);
    const auto* single = std::get_if<float>(&number.value);
    const int places = picture.decimals + picture.optionalDecimals;
    std::string digits;
    // Written directly because a double holds whole numbers exactly only up to 2 to the power 53.
    if (integer && places == 0 && factor == 1) {
        digits = std::to_string(*integer);
    } else {
        const double real = integer ? static_cast<double>(*integer) : single ? *single : std::get<double>(number.value);
        const double unit = std::pow(10.0, places);
        // Rounding here takes halves away from zero, so 2.5 without decimals gives 3, where
        // formatting alone would give 2. Adding 0.0 turns a negative zero into a plain one.
        digits = fmt::format("{:.{}f}", std::round(real * factor * unit) / unit + 0.0, places);
    }

    const std::size_t sign = digits.starts_with('-') ? 1 : 0;
    // Without a point the search gives npos, and the minimum then makes all the digits the whole
    // part.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    std::string whole = fmt::format("{:0>{}}", digits.substr(sign, point - sign), picture.wholeDigits);
    // Working from the right keeps the remaining positions valid: 1234567 gets commas at 4 and
    // then at 1, giving 1,234,567.
    for (int at = SizeOf(whole) - 3; picture.isGrouped && at > 0; at -= 3) whole.insert(at, ",");

    // The fraction includes its point, hence the 1 added to the fixed places below: with one fixed
    // and two optional places, ".500" shrinks to ".5".
    std::string fraction = digits.substr(point);
    while (SizeOf(fraction) > picture.decimals + 1 && fraction.ends_with('0')) fraction.pop_back();
    return digits.substr(0, sign) + whole + (fraction == "." ? "" : fraction);
}

// The span from the first to the last 0 or # is the picture, and the text around it is copied.
// "#,##0.0" means one whole digit at least, one decimal and grouping, so 1234.56 becomes 1,234.6.
std::string WriteByCustomPicture(const FormatArgument& number, std::string_view specifier) {
    const std::size_t first = specifier.find_first_of("0#");
    if (first == std::string_view::npos) throw FormatError(fmt::format("\"{}\" is not a number format", specifier));
    std::size_t end = specifier.find_last_of("0#") + 1;
    // A point with no places after it belongs to the picture, and shows nothing.
    if (specifier.find('.', first) == end) ++end;
    const std::string_view body = specifier.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(whole.size());
    const auto count = [](std::string_view part, char mark) {
        return static_cast<int>(std::count(part.begin(), part.end(), mark));
    };
    const Picture picture{std::max(count(whole, '0'), 1), count(fraction, '0'), count(fraction, '#'),
                          count(whole, ',') > 0};
    return fmt::format("{}{}{}", specifier.substr(0, first), WriteByPicture(number, picture), specifier.substr(end));
}

std::string FillPlaceholder(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = TryParseInt(placeholder.substr(0, colon));
    if (!index || !HasIndex(arguments, *index)) throw FormatError(fmt::format("No value for {{{}}}", placeholder));
    return FormatNumber(arguments.begin()[*index],
                        colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

template <class Integer>
std::optional<Integer> TryParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no plus sign, so one is removed; "+-5" keeps its plus and is therefore
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text: "12px" fails, as do an empty text and a value too large for
    // the type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Number>
Number Required(std::optional<Number> number, std::string_view text) {
    if (!number) throw FormatError(fmt::format("\"{}\" is not a number", text));
    return *number;
}

}  // namespace

std::string FormatNumber(const FormatArgument& number, std::string_view specifier) {
    if (specifier.empty() || std::holds_alternative<std::string>(number.value)) {
        // A float is still a float here, so fmt writes the shortest digits that identify it: 0.1f
        // shows as 0.1, not as the longer double.
        return std::visit([](const auto& value) { return fmt::format("{}", value); }, number.value);
    }
    const std::optional<int> given = TryParseInt(specifier.substr(1));
    // A specifier that is not one character plus a count from 0 to 99 is treated as a picture.
    if (specifier.size() > 1 && (!given || *given < 0 || *given > kMostDigits)) {
        return WriteByCustomPicture(number, specifier);
    }
    const int decimals = given.value_or(kDefaultDecimals);
    const auto* integer = std::get_if<std::int64_t>(&number.value);
    switch (std::toupper(static_cast<unsigned char>(specifier.front()))) {
        case 'D': return WriteByPicture(number, {.wholeDigits = given.value_or(1)});
        case 'F': return WriteByPicture(number, {.decimals = decimals});
        case 'N': return WriteByPicture(number, {.decimals = decimals, .isGrouped = true});
        // With "P1", 0.256 is scaled by 100 before rounding and becomes 25.6%.
        case 'P': return WriteByPicture(number, {.decimals = decimals}, 100) + "%";
        case 'X':
            if (!integer) throw FormatError("Only an integer has a hexadecimal form");
            return fmt::format("{:0{}X}", *integer, given.value_or(1));
        // "00" arrives here because its second digit reads as a count. A lone unknown letter does
        // too, and is refused for having no 0 or #.
        default: return WriteByCustomPicture(number, specifier);
    }
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips the first brace of the pair; the loop's own step skips the second.
            result += pattern[at++];
        } else if (rest.starts_with('{')) {
            const std::size_t end = rest.find('}');
            if (end == std::string_view::npos) throw FormatError(fmt::format("\"{}\" lacks a closing brace", pattern));
            result += FillPlaceholder(rest.substr(1, end - 1), arguments);
            // Stops on the closing brace, which the loop's own step then passes.
            at += end;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

// The pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest counts as a piece, so "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseInteger<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParseInteger<std::int64_t>(text);
}

std::optional<double> TryParseReal(std::string_view text) {
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string digits(Trim(text));
    // Shuts out forms that strtod would take, such as "inf", "nan" and "0x10".
    if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // Leftover characters, as in "1e", and overflow to infinity, as in "1e999", both count as
    // failure.
    return *end == '\0' && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int ParseInt(std::string_view text) {
    return Required(TryParseInt(text), text);
}

float ParseFloat(std::string_view text) {
    return static_cast<float>(Required(TryParseReal(text), text));
}

}  // namespace hearthline
