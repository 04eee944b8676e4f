/*
 * Turns the source text of an enumeration's value list into a table of names and numbers, then
 * searches it in declaration order in both directions.
 */
#include "platform/reflect/Enum.h"

#include "platform/core/Format.h"

#include <algorithm>

namespace hearthline {

EnumTable::EnumTable(std::string_view declaration) {
    for (const std::string_view item : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(item, '=');
        const std::string_view name = Trim(sides.front());
        if (name.empty()) continue;
        // An item without a number follows the one before: None, ButtonClick, BoardFinish = 102
        // gives 0, 1 and 102.
        const int following = _entries.empty() ? 0 : _entries.back().value + 1;
        _entries.push_back({std::string(name.substr(0, name.find_last_not_of('_') + 1)),
                            sides.size() > 1 ? ParseInt(sides[1]) : following});
    }
}

bool EnumTable::Contains(int value) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.value == value; });
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : _entries) {
        // Where two names share a value, the first declared one wins.
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace hearthline
