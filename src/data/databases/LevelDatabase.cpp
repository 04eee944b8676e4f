#include "data/databases/LevelDatabase.h"

#include "game/levels/LevelRanges.h"
#include "platform/core/Log.h"
#include "platform/reflect/JsonReader.h"
#include "platform/scene/Documents.h"
#include "platform/scene/Resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

template <class Record, class... Fields>
void Inherit(Record& record, const Record& common, Fields Record::*... fields) {
    ((record.*fields = record.*fields == Fields() ? common.*fields : record.*fields), ...);
}

}  // namespace

std::shared_ptr<LevelDatabase> LevelDatabase::LoadAsset(const std::string& path) {
    const std::string file = path + ".json";
    const std::shared_ptr<Json> document = Documents::Read(file);
    if (!document) return nullptr;

    auto database = std::make_shared<LevelDatabase>();
    JsonReader(JsonReader::Form::Authored, file).Read(*document, ValueOf(*database));
    database->Check(file, &*document);
    return database;
}

void LevelDatabase::OnLoaded() {
    const std::string path = Resources::PathOf(this);
    Check(path.empty() ? "LevelDatabase" : path + ".json", nullptr);
}

void LevelDatabase::Check(const std::string& file, const Json* text) {
    // The reader has taken the text, so its levels are a list as long as ours.
    const Json* lines = text && text->contains("levels") ? &(*text)["levels"] : nullptr;
    _refusals.assign(levels.size(), "");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Complete(levels[i]);
        const std::string fault =
            lines ? LevelRanges::FirstFault(levels[i], (*lines)[i]) : LevelRanges::FirstFault(levels[i]);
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
