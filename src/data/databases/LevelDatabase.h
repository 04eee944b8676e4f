#pragma once

#include "game/levels/Level.h"
#include "platform/reflect/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hearthline {

/// The levels of the campaign, in order.
struct LevelDatabase {
    /// The capacity and tuning that the houses of all levels have wherever the file gives them none.
    HouseData commonHouse;
    std::vector<Level> levels;

    /// Read from "<path>.json" and then completed as `OnLoaded` does, with what only the text shows checked;
    /// null when missing.
    static std::shared_ptr<LevelDatabase> LoadAsset(const std::string& path);
    /// Fills in what the levels leave to `commonHouse`. Each level is checked when it is first asked about, since
    /// checking them all would cost every start far more than the one level that it plays.
    void OnLoaded();

    /// Gives every house what its own line leaves out (or gives as 0) from `commonHouse`.
    void Complete(Level& level) const;
    /// Why the level of this index cannot be played, naming the file, the level and the field; empty if it can.
    /// The first time, it checks the level, and logs the refusal.
    const std::string& RefusalOf(int index) const;

    /// Gives every house of every level the standard link thresholds.
    void Test();

    DESCRIBE_RECORD(LevelDatabase, commonHouse, levels)
    COMMANDS(Test)

private:
    void Prepare(const std::string& file, const Json* text);
    void Refuse(int index, const std::string& fault) const;

    std::string _file;
    /// None for a level that has not been checked yet, and an empty text for one that can be played.
    mutable std::vector<std::optional<std::string>> _refusals;
};

}  // namespace hearthline
