#pragma once

#include "data/products/Product.h"

#include <vector>

namespace hearthline {

/// The stars that open a level's harder modes.
struct LevelStarUnlockCondition {
    int Normal = 0;
    int Hard = 0;

    DESCRIBE_RECORD(LevelStarUnlockCondition, Normal, Hard)
};

/// The asset of those conditions, level by level.
struct LevelConfigSettings {
    std::vector<LevelStarUnlockCondition> Conditions;

    DESCRIBE_RECORD(LevelConfigSettings, Conditions)
};

/// What one unit of price is worth in gems and in gold.
struct PriceSetting {
    int UnitPrice = 100;
    float DiamondPrice = 10;
    float GoldPrice = 20000;

    DESCRIBE_RECORD(PriceSetting, UnitPrice, DiamondPrice, GoldPrice)
};

/// What a new player is given.
struct VeldmarkInitializedTestData {
    std::vector<Product> Data;

    DESCRIBE_RECORD(VeldmarkInitializedTestData, Data)
};

}  // namespace hearthline
