/*
 * Parses recipe text, line by line, into steps that are ready to build. ReadFile strips comments
 * and splits words, ReadLine acts on keywords or files a step under the open part, the shadow or
 * the main list, and ReadStep gathers and checks its attributes. Included files share the same
 * paints, parts and modes, so their lines act as if written at the include. Colours are resolved
 * at once, whereas the names of shapes and parts are left for the builder to check.
 */
#include "platform/render/mesh/RecipeBook.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace hearthline {
namespace {

/// An attribute and the two counts of numbers that it accepts.
struct Attribute {
    std::string_view name;
    std::size_t count;
    // Equal to `count` when one length is accepted; "scale" takes 1 or 3 numbers, but not 2.
    std::size_t otherCount;
};

// "outline" is absent because its length is open, so CheckAttribute handles it by itself.
constexpr Attribute kAttributes[] = {
    {"at", 3, 3},    {"turn", 3, 3},   {"scale", 1, 3},  {"row", 4, 4},   {"around", 1, 1}, {"mirror", 0, 0},
    {"vary", 1, 1},  {"wander", 3, 3}, {"size", 1, 3},   {"bevel", 1, 1}, {"corner", 1, 1}, {"steps", 1, 1},
    {"sides", 1, 1}, {"taper", 1, 2},  {"core", 1, 1},   {"depth", 1, 1}, {"flat", 0, 0},   {"rough", 1, 1},
    {"color", 3, 3}, {"alpha", 1, 2},  {"mottle", 1, 1}, {"shade", 1, 1}, {"tint", 1, 1},   {"gloss", 1, 1},
    {"glow", 1, 1},  {"swing", 2, 2},  {"lift", 1, 2},   {"bands", 1, 1},
};

std::optional<float> ToNumber(const std::string& word) {
    char* end = nullptr;
    const float number = std::strtof(word.c_str(), &end);
    // The whole word must be used up, so "1.5x" is no number; "inf", "nan" and overflowing values
    // are refused too.
    if (*end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

void CheckAttribute(const std::string& name, std::size_t count, const std::string& where) {
    if (name == "outline") {
        if (count < 6 || count % 2 != 0) throw RecipeError(where, "an outline takes three or more pairs of numbers");
        return;
    }

    for (const Attribute& attribute : kAttributes) {
        if (attribute.name != name) continue;
        if (count == attribute.count || count == attribute.otherCount) return;
        throw RecipeError(where, "wrong count of numbers after '" + name + "'");
    }
    throw RecipeError(where, "unknown attribute '" + name + "'");
}

}  // namespace

float RecipeStep::Number(const std::string& attribute, float fallback) const {
    return Has(attribute) ? attributes.at(attribute).front() : fallback;
}

// `first` skips leading numbers, such as the count in a "row". The fallback replaces an absent
// attribute as a whole.
Vec3 RecipeStep::Vector(const std::string& attribute, Vec3 fallback, std::size_t first) const {
    if (!Has(attribute)) return fallback;
    const std::vector<float>& numbers = attributes.at(attribute);
    if (numbers.size() == 1) return Vec3(numbers.front());
    return {numbers.at(first), numbers.at(first + 1), numbers.at(first + 2)};
}

RecipeBook::RecipeBook(const std::string& name, Reader reader) : _reader(std::move(reader)) {
    ReadFile(name);
}

const std::vector<RecipeStep>* RecipeBook::Part(const std::string& name) const {
    const auto found = _parts.find(name);
    return found == _parts.end() ? nullptr : &found->second;
}

void RecipeBook::ReadFile(const std::string& name) {
    if (std::find(_filesRead.begin(), _filesRead.end(), name) != _filesRead.end()) return;
    // Noted before reading, so files that include each other come to an end, and a file included
    // twice adds its steps once.
    _filesRead.push_back(name);

    std::istringstream text(_reader(name));
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        // Without a '#', find returns npos and substr keeps the whole line.
        std::istringstream content(line.substr(0, line.find('#')));
        const Words words(std::istream_iterator<std::string>(content), {});
        if (!words.empty()) ReadLine(words, name + ":" + std::to_string(number));
    }
    // Checked after every file, so a part can't stay open past the end of the file.
    if (!_openPart.empty()) throw RecipeError(name, "the part '" + _openPart + "' has no end");
}

void RecipeBook::ReadLine(const Words& words, const std::string& where) {
    const std::string& keyword = words.front();
    // A keyword with the wrong number of words falls through and is read as a step: "paint red"
    // fails on the unknown attribute "red".
    if (keyword == "include" && words.size() == 2) {
        ReadFile(words[1]);
    } else if (keyword == "paint" && words.size() == 3) {
        // A paint can be redefined, but steps already read keep the earlier colour.
        _paints[words[1]] = ReadColor(words[2], where);
    } else if (keyword == "part" && words.size() == 2) {
        if (!_parts.try_emplace(words[1]).second) throw RecipeError(where, "a second part named '" + words[1] + "'");
        _openPart = words[1];
    } else if (keyword == "end") {
        _openPart.clear();
    } else if (keyword == "shadow" && words.size() == 1) {
        if (!_openPart.empty() || _readingShadow) throw RecipeError(where, "'shadow' belongs once after the shapes");
        _readingShadow = true;
    } else if (!_openPart.empty()) {
        // An open part takes the step first, so parts may also be defined after the "shadow" line.
        _parts[_openPart].push_back(ReadStep(words, where));
    } else {
        (_readingShadow ? _shadowSteps : _steps).push_back(ReadStep(words, where));
    }
}

RecipeStep RecipeBook::ReadStep(const Words& words, const std::string& where) const {
    RecipeStep step{where, words.front(), {}};
    for (std::size_t i = 1; i < words.size();) {
        const std::string& attribute = words[i++];
        // Creates the entry even when no numbers follow, which is how Has recognises flags such as
        // "flat". A repeated attribute adds to the same list, so a second "at" reaches six numbers
        // and throws.
        std::vector<float>& numbers = step.attributes[attribute];
        // Taken before the search for numbers, since a colour like 808080 would also pass as a
        // number.
        if (attribute == "color" && i < words.size()) numbers = ReadColor(words[i++], where);
        // Stops at the first word that isn't a number: in "box size 1 2 3 flat", size gets three
        // numbers and "flat" begins the next attribute.
        for (; i < words.size() && ToNumber(words[i]); ++i) numbers.push_back(*ToNumber(words[i]));
        CheckAttribute(attribute, numbers.size(), where);
    }
    return step;
}

std::vector<float> RecipeBook::ReadColor(const std::string& word, const std::string& where) const {
    if (const auto paint = _paints.find(word); paint != _paints.end()) return paint->second;

    constexpr std::size_t kDigits = 6;
    // Six lowercase digits are required, so the stoi below can't fail. "ff8000" becomes 1, 0.502
    // and 0.
    if (word.size() != kDigits || word.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw RecipeError(where, "unknown colour '" + word + "'");
    }

    std::vector<float> channels;
    for (std::size_t i = 0; i < kDigits; i += 2) {
        channels.push_back(static_cast<float>(std::stoi(word.substr(i, 2), nullptr, 16)) / 255);
    }
    return channels;
}

}  // namespace hearthline
