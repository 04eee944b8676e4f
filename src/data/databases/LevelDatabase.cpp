#include "data/databases/LevelDatabase.h"

namespace hearthline {

void LevelDatabase::Test() {
    const std::vector<int> standardThresholds{10, 20};
    for (Level& level : levels) {
        for (HouseData& house : level.houses) house.amountAttackByQuantity = standardThresholds;
    }
}

}  // namespace hearthline
