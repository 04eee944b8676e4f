#pragma once

#include "game/legacy/LegacyLevel.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace hearthline {

/// Reads brick maps: a layer of codes and one of values, each nine to a row and top row first, with a
/// "-" between the layers and commas between the numbers.
class LevelReader : public Component {
public:
    /// The map being read, for the log.
    static inline Static<int> level;

    /// The path of a map that the author keeps at hand.
    std::string TextAsset;
    /// Where `Test` finds its maps.
    std::string folder = "normal";

    /// Throws `DataError` for a malformed map.
    static LegacyLevel getLevel(std::string_view text);
    static LegacyLevel create(const Grid<int>& codes, const Grid<int>& values);

    /// Fills the "LevelGroup" asset from the folder's numbered maps, up to the first that is missing.
    Asset<LevelGroup> Test() const;
    void Test1() const {}

    DESCRIBE(LevelReader, Component, TextAsset, folder)
    COMMANDS(Test, Test1)
};

}  // namespace hearthline
