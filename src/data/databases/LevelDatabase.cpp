#include "data/databases/LevelDatabase.h"

#include "game/levels/LevelRanges.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"

#include <fmt/core.h>

namespace hearthline {
namespace {

template <class Record, class... Fields>
void Inherit(Record& record, const Record& common, Fields Record::*... fields) {
    ((record.*fields = record.*fields == Fields() ? common.*fields : record.*fields), ...);
}

}  // namespace

void LevelDatabase::OnLoaded() {
    const std::string path = Resources::PathOf(this);
    const std::string file = path.empty() ? "LevelDatabase" : path + ".json";
    _refusals.assign(levels.size(), "");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Complete(levels[i]);
        const std::string fault = LevelRanges::FirstFault(levels[i]);
        if (fault.empty()) continue;

        _refusals[i] = fmt::format("{}: level {}: {}", file, i + 1, fault);
        Log::Error("{}", _refusals[i]);
    }
}

void LevelDatabase::Complete(Level& level) const {
    for (HouseData& house : level.houses) {
        Inherit(house, commonHouse, &HouseData::maxQuantity, &HouseData::humanSpeed, &HouseData::attackInterval,
                &HouseData::spawnHumanInterval, &HouseData::amountAttackByQuantity, &HouseData::limitAttack);
        Inherit(house.aiData, commonHouse.aiData, &HouseAIData::newAttackTimeGap, &HouseAIData::delayToAttack,
                &HouseAIData::colorChangeDelayAttack);
    }
}

const std::string& LevelDatabase::RefusalOf(int index) const {
    static const std::string kPlayable;
    if (index < 0 || index >= static_cast<int>(_refusals.size())) return kPlayable;
    return _refusals[index];
}

void LevelDatabase::Test() {
    const std::vector<int> standardThresholds{10, 20};
    for (Level& level : levels) {
        for (HouseData& house : level.houses) house.amountAttackByQuantity = standardThresholds;
    }
}

}  // namespace hearthline
