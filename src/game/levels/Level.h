#pragma once

#include "platform/core/Math.h"
#include "platform/reflect/Describe.h"

#include <vector>

namespace hearthline {

/// How a house behaves while an enemy owns it. Times are in seconds.
struct HouseAIData {
    /// It makes no link until its count has once reached this.
    int quantityToStartAttack = 0;
    /// The wait after making or changing a link.
    float newAttackTimeGap = 0;
    /// The wait after the level starts.
    float delayToAttack = 0;
    /// The wait for its first growth after it is captured.
    float colorChangeDelayAttack = 0;
    bool notAttack = false;

    HouseAIData Clone() const { return *this; }
    bool operator==(const HouseAIData&) const = default;

    DESCRIBE_RECORD(HouseAIData, quantityToStartAttack, newAttackTimeGap, delayToAttack, colorChangeDelayAttack,
                    notAttack)
};

/// One house of a level.
struct HouseData {
    /// The board is the x-z plane.
    Vec3 position;
    /// The owner: 0 neutral, 1 the player, 2 and 3 the enemies.
    int color = 0;
    int startQuantity = 0;
    int maxQuantity = 0;
    /// Which house and floor templates it uses.
    int id = 0;
    int maxFloor = 0;
    /// In board units a second.
    float humanSpeed = 0;
    /// 0 plain; the people of 1 hit twice as hard, those of 2 take two hits, those of 3 do both.
    int houseType = 0;
    /// Seconds between two people on one link.
    float attackInterval = 0;
    /// Seconds between two steps of growth.
    float spawnHumanInterval = 0;
    /// Each of these counts that it has reached adds a link slot to the first.
    std::vector<int> amountAttackByQuantity;
    /// The most link slots that it can have.
    int limitAttack = 0;
    HouseAIData aiData;

    HouseData Clone() const { return *this; }
    bool operator==(const HouseData&) const = default;

    DESCRIBE_RECORD(HouseData, position, color, startQuantity, maxQuantity, id, maxFloor, humanSpeed, houseType,
                    attackInterval, spawnHumanInterval, amountAttackByQuantity, limitAttack, aiData)
};

/// One obstacle of a level; its outline comes from its template.
struct ImpedimentData {
    /// Which obstacle template it uses.
    int index = 0;
    Vec3 position;
    Vec3 scale{1};
    Quat rotation;

    ImpedimentData Clone() const { return *this; }
    bool operator==(const ImpedimentData&) const = default;

    DESCRIBE_RECORD(ImpedimentData, index, position, scale, rotation)
};

/// A board as it starts.
struct Level {
    std::vector<HouseData> houses;
    std::vector<ImpedimentData> impediment;

    Level Clone() const { return *this; }
    bool operator==(const Level&) const = default;

    DESCRIBE_RECORD(Level, houses, impediment)
};

}  // namespace hearthline
