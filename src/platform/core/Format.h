#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace hearthline {

/// One value for a placeholder of `Format`.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::is_same_v<T, bool>) {
            value = std::string(argument ? "True" : "False");
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<std::int64_t>(argument);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = argument;
        } else {
            value = std::string(argument);
        }
    }

    std::variant<std::int64_t, float, double, std::string> value;
};

/// Writes a number by a specifier: empty, "D4" (digits), "F2" (decimals), "N0" (grouped), "P1"
/// (percent), "X2" (hexadecimal) or a picture such as "00" or "#,##0.0". A text is left as it is.
std::string FormatNumber(const FormatArgument& number, std::string_view specifier = "");

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills a pattern that may come from data, such as "{0:D2}:{1:D2}"; throws `FormatError` for a
/// broken pattern. Patterns fixed in the code can use `fmt::format`.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

std::string_view Trim(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text, white space aside, as a decimal number.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<double> TryParseReal(std::string_view text);
/// These throw `FormatError`.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace hearthline
