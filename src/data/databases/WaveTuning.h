#pragma once

#include "data/databases/BaseWeightClass.h"
#include "framework/pools/ItemEntityView.h"

#include <array>

namespace hearthline {

/// The strength of a wave in each difficulty.
class PowerByWave {
public:
    /// Indexed by `DifficultyMode`.
    std::array<int, 3> Modes() const { return {Easy, Normal, Hard}; }

private:
    int Easy = 1;
    int Normal = 1;
    int Hard = 1;

    DESCRIBE_RECORD(PowerByWave, Easy, Normal, Hard)
};

/// What a wave drops. Each count is drawn between a pair of values and rounded by chance.
struct ItemDropGroup {
    int Amount = 0;
    float PowerUp = 0;
    float PowerUp2 = 0;
    float Items = 0;
    float Items2 = 0;
    float Switchs = 0;
    float Switchs2 = 0;
    float Gold = 0;
    float Gold2 = 0;

    int GetPowerUp() const { return Draw(PowerUp, PowerUp2); }
    int GetItems() const { return Draw(Items, Items2); }
    int GetSwitchs() const { return Draw(Switchs, Switchs2); }
    int GetGold() const { return Draw(Gold, Gold2); }

private:
    static int Draw(float min, float max);

    DESCRIBE_RECORD(ItemDropGroup, Amount, PowerUp, PowerUp2, Items, Items2, Switchs, Switchs2, Gold, Gold2)
};

/// How often a kind of item drops.
struct ItemDropWeight : BaseWeightClass {
    hearthline::ItemType ItemType{};

    DESCRIBE(ItemDropWeight, BaseWeightClass, ItemType)
};

}  // namespace hearthline
