#pragma once

#include "data/products/Product.h"

#include <vector>

namespace hearthline {

/// The rewards of one stage, a group for each difficulty.
struct StageReward {
    std::vector<ProductGroup> RewardGroups;

    DESCRIBE_RECORD(StageReward, RewardGroups)
};

/// Rewards for a returning player, who takes some of the groups.
struct WelcomeBackReward {
    int Take = 0;
    std::vector<ProductGroup> RewardGroups;

    DESCRIBE_RECORD(WelcomeBackReward, Take, RewardGroups)
};

/// The rewards for passing stages and for coming back.
struct RewardDatabase {
    std::vector<StageReward> Data;
    std::vector<WelcomeBackReward> WelcombackReward;

    /// Draws the three groups of every stage anew; there must be at least 40 stages.
    void Convert();

    DESCRIBE_RECORD(RewardDatabase, Data, WelcombackReward)
    COMMANDS(Convert)
};

/// The same rewards as a server would send them.
struct RemoteRewardDatabase {
    std::vector<StageReward> Data;
    std::vector<WelcomeBackReward> WelcombackReward;

    DESCRIBE_RECORD(RemoteRewardDatabase, Data, WelcombackReward)
};

}  // namespace hearthline
