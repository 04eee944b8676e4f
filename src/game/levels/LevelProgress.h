#pragma once

#include "platform/core/Errors.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflect/Describe.h"

#include <optional>
#include <vector>

namespace hearthline {

/// The stars of the levels that the player has passed.
class LevelProgress {
public:
    static constexpr int kMostStars = 3;

    /// By level: 1 for easy, 2 for normal, 3 for hard.
    std::vector<int> levelStarList;

    /// The first level that has not been passed.
    int LastUnlockedLevel() const { return SizeOf(levelStarList); }
    bool IsUnlocked(int i) const { return i <= LastUnlockedLevel(); }
    bool IsPassed(int i) const { return i < LastUnlockedLevel(); }
    /// Whether the marker belongs on this level in a campaign of `max` levels.
    bool IsIndicated(int i, int max) const;
    int GetStar(int i) const { return HasIndex(levelStarList, i) ? At(levelStarList, i) : 0; }
    ReactiveProperty<int>& TotalStar();

    /// Records a pass of the session's stage in the session's difficulty; false if that is no better
    /// than before.
    bool AddStar();

private:
    bool Improve(int level, int difficulty);
    void PassNextLevel();
    int SumOfStars() const;

    std::optional<ReactiveProperty<int>> _totalStar;

    DESCRIBE_RECORD(LevelProgress, levelStarList)
};

}  // namespace hearthline
