#pragma once

#include "game/levels/Level.h"
#include "platform/reflect/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace hearthline {

/// The levels of the campaign, in order.
struct LevelDatabase {
    /// The capacity and tuning that the houses of all levels have wherever the file gives them none.
    HouseData commonHouse;
    std::vector<Level> levels;

    /// Read from "<path>.json" and then checked as `OnLoaded` does, and against the text as well; null when missing.
    static std::shared_ptr<LevelDatabase> LoadAsset(const std::string& path);
    /// Fills in what the levels leave to `commonHouse`, and refuses each level outside what can be played.
    void OnLoaded();

    /// Gives every house what its own line leaves out (or gives as 0) from `commonHouse`.
    void Complete(Level& level) const;
    /// Why the level of this index cannot be played, naming the file, the level and the field; empty if it can.
    const std::string& RefusalOf(int index) const;

    /// Gives every house of every level the standard link thresholds.
    void Test();

    DESCRIBE_RECORD(LevelDatabase, commonHouse, levels)
    COMMANDS(Test)

private:
    void Check(const std::string& file, const Json* text);

    std::vector<std::string> _refusals;
};

}  // namespace hearthline
