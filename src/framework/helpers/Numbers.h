#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hearthline::QuorlExtensions {

/// 1 for a power of 0 or less; a result too large for an `int` wraps around.
int Pow(int number, int power);
/// The decimal digit at a place, 0 being the units; negative for a negative value.
int GetNumberAtPlace(int value, int place);
/// Cuts the value after this many decimals.
float Truncate(float value, int digits);

template <class Enum>
requires std::is_enum_v<Enum>
int AsInt(Enum key) {
    return static_cast<int>(key);
}

/// These read "1,2,3" and throw `FormatError` for a piece that is no number.
std::vector<int> ListIntFromString(std::string_view str);
std::vector<float> ListFloatFromString(std::string_view str);
/// These read "1:10,2:20" and also throw for a piece without a colon and for a repeated key.
std::map<int, int> DictIntFromString(std::string_view str);
std::map<int, float> DictFloatFromString(std::string_view str);

/// These write "1,2,3".
std::string ToString(const std::vector<int>& list);
std::string ToString(const std::vector<float>& list);

}  // namespace hearthline::QuorlExtensions
