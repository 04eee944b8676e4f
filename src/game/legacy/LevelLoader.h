#pragma once

#include "game/legacy/LegacyLevel.h"
#include "platform/core/Asset.h"

namespace hearthline {

/// Loads brick maps and their groups from the resources. A missing or malformed map throws `DataError`.
class LevelLoader {
public:
    static constexpr int TotalLevel = 9000;

    static void Load();
    static void Reload() { Load(); }
    static Asset<LevelGroup> Group() { return _LevelGroup; }
    static Asset<LevelGroup> Ball100Group() { return _ball100LevelGroup; }

    static LegacyLevel GetLevel(int index);
    /// One of the thirty hundred-ball maps, at random.
    static Ball100LegacyLevel Get100BallLevel();

private:
    static inline Static<Asset<LevelGroup>> _LevelGroup;
    static inline Static<Asset<LevelGroup>> _ball100LevelGroup;
};

}  // namespace hearthline
