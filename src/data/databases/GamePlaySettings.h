#pragma once

#include "game/levels/Level.h"
#include "platform/core/Asset.h"
#include "platform/core/Color.h"

#include <vector>

namespace hearthline {

class Material;

/// The board's timings, in seconds.
struct TimeSetting {
    /// From the win to its popup.
    float waitTimeWin = 0.5F;
    /// How much faster the player's houses attack for each person they hold.
    float intervalEachHuman = 0.01F;
    /// From a new link to its first person.
    float delayFirstHuman = 0.15F;

    DESCRIBE_RECORD(TimeSetting, waitTimeWin, intervalEachHuman, delayFirstHuman)
};

/// How a house's count shows in its height.
struct MyGameSetting {
    int humanEachFloor = 6;

    DESCRIBE_RECORD(MyGameSetting, humanEachFloor)
};

/// The tuning and the owner colours of the board.
struct GamePlaySettings {
    TimeSetting timeSetting;
    MyGameSetting gameSetting;

    // By owner.
    std::vector<Asset<Material>> houseMaterials;
    std::vector<Asset<Material>> roofMaterials;
    std::vector<Asset<Material>> humanMaterials;
    std::vector<Color> pathColors;

    // Presets for authoring a house.
    HouseData defaultEnemyData;
    HouseData defaultPlayerData;
    HouseData defaultBlankData;

    /// The seconds that the two boosters last.
    float timeFrozen = 5;
    float speedUpTime = 5;
    float speedUpScale = 2;
    /// After sending this many people in a row to a full friend, an enemy picks another target.
    int changeAttackIfFull = 4;
    /// How much of each end of a link a swipe does not cut.
    float houseCropCutting = 2;

    DESCRIBE_RECORD(GamePlaySettings, timeSetting, gameSetting, houseMaterials, roofMaterials, humanMaterials,
                    pathColors, defaultEnemyData, defaultPlayerData, defaultBlankData, timeFrozen, speedUpTime,
                    speedUpScale, changeAttackIfFull, houseCropCutting)
};

/// The part of the board's tuning that can come from a server, which so far is none of it.
struct RemoteGamePlaySettings {
    GamePlaySettings ToGamePlaySettings() const { return {}; }
};

}  // namespace hearthline
