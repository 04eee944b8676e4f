/*
 * Does decimal arithmetic on numbers and converts lists and maps to and from text. The public
 * readers differ only in the parse function they hand to a shared template, which splits the text
 * at commas and, for maps, each piece at its colon. The writers share one joining template in the
 * same way.
 */
#include "framework/helpers/Numbers.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <cmath>

namespace hearthline::QuorlExtensions {

namespace {

constexpr int kBase = 10;

template <class Number>
std::vector<Number> ParseList(std::string_view text, Number (*parse)(std::string_view)) {
    std::vector<Number> list;
    for (const std::string_view piece : Split(text, ',')) list.push_back(parse(piece));
    return list;
}

template <class Number>
std::map<int, Number> ParseMap(std::string_view text, Number (*parse)(std::string_view)) {
    std::map<int, Number> map;
    for (const std::string_view piece : Split(text, ',')) {
        const std::vector<std::string_view> pair = Split(piece, ':');
        const int key = ParseInt(At(pair, 0));
        // `emplace` leaves an existing entry alone and reports it, which is how a repeated key is
        // noticed: "1:10,1:20" throws at the second piece.
        const bool isNew = map.emplace(key, parse(At(pair, 1))).second;
        if (!isNew) throw DuplicateKeyError(Format("The key {0} is there twice", key));
    }
    return map;
}

template <class Number>
std::string Join(const std::vector<Number>& list) {
    std::string text;
    // The comma goes before each value except the first, so there is none at the end, and an empty
    // list gives an empty text.
    for (const Number value : list) text += (text.empty() ? "" : ",") + FormatNumber(value);
    return text;
}

}  // namespace

int Pow(int number, int power) {
    // Unsigned arithmetic makes overflow wrap, where a signed product would be undefined. Negative
    // bases still work: -2 to the power 3 comes back as -8.
    unsigned result = 1;
    for (int i = 0; i < power; ++i) result *= static_cast<unsigned>(number);
    return static_cast<int>(result);
}

int GetNumberAtPlace(int value, int place) {
    // Each division drops the units digit: for 4725 at place 2 the value goes to 472, then 47, and
    // the result is 7. Stopping at 0 keeps a very large place from looping on for nothing.
    for (int i = 0; i < place && value != 0; ++i) value /= kBase;
    return value % kBase;
}

float Truncate(float value, int digits) {
    const double scale = std::pow(kBase, digits);
    // The cut is towards zero, so with one decimal 1.29 becomes 1.2 and -1.29 becomes -1.2.
    return static_cast<float>(std::trunc(scale * value) / scale);
}

std::vector<int> ListIntFromString(std::string_view str) {
    return ParseList(str, ParseInt);
}

std::vector<float> ListFloatFromString(std::string_view str) {
    return ParseList(str, ParseFloat);
}

std::map<int, int> DictIntFromString(std::string_view str) {
    return ParseMap(str, ParseInt);
}

std::map<int, float> DictFloatFromString(std::string_view str) {
    return ParseMap(str, ParseFloat);
}

std::string ToString(const std::vector<int>& list) {
    return Join(list);
}

std::string ToString(const std::vector<float>& list) {
    return Join(list);
}

}  // namespace hearthline::QuorlExtensions
