#include "data/databases/LevelDatabase.h"

namespace hearthline {
namespace {

template <class Record, class... Fields>
void Inherit(Record& record, const Record& common, Fields Record::*... fields) {
    ((record.*fields = record.*fields == Fields() ? common.*fields : record.*fields), ...);
}

}  // namespace

void LevelDatabase::OnLoaded() {
    for (Level& level : levels) {
        for (HouseData& house : level.houses) {
            Inherit(house, commonHouse, &HouseData::maxQuantity, &HouseData::humanSpeed, &HouseData::attackInterval,
                    &HouseData::spawnHumanInterval, &HouseData::amountAttackByQuantity, &HouseData::limitAttack);
            Inherit(house.aiData, commonHouse.aiData, &HouseAIData::newAttackTimeGap, &HouseAIData::delayToAttack,
                    &HouseAIData::colorChangeDelayAttack);
        }
    }
}

void LevelDatabase::Test() {
    const std::vector<int> standardThresholds{10, 20};
    for (Level& level : levels) {
        for (HouseData& house : level.houses) house.amountAttackByQuantity = standardThresholds;
    }
}

}  // namespace hearthline
