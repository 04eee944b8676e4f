#pragma once

#include "data/player/DataEnums.h"
#include "data/shop/ExchangeItem.h"
#include "ui/sorting/SortOrderEnum.h"

#include <string>
#include <vector>

namespace hearthline {

/// The sorting order that a band starts at.
struct LayerSortingOrder {
    SortOrderEnum Enum = SortOrderEnum::World2DDice0;
    int order = 0;

    DESCRIBE_RECORD(LayerSortingOrder, Enum, order)
};

/// The settings of the game around the board.
struct MyGameSettings {
    static constexpr int kDefaultDailyGems = 30;

    std::vector<LayerSortingOrder> layerOrder;
    /// How many levels a new player has passed with three stars.
    int unlockAllLevel = 0;
    int stageRewardPoint = 0;
    int stageRewardOnPoint = 0;
    std::vector<ProductWithParameter> onlineRewards;
    std::vector<ExchangeItem> inventoryItems;
    int maxEnergy = 0;
    /// The levels that each star adds to an item of the shop.
    int levelEachStar = 0;
    Product stagePointReward;
    Product dailyReward{Quantity::Gem, kDefaultDailyGems};

    /// No setting has a text, so this always throws.
    std::string GetStringFrom(SettingsDataEnum settingsDataEnum) const;

    DESCRIBE_RECORD(MyGameSettings, layerOrder, unlockAllLevel, stageRewardPoint, stageRewardOnPoint, onlineRewards,
                    inventoryItems, maxEnergy, levelEachStar, stagePointReward, dailyReward)
};

}  // namespace hearthline
