/*
 * Loads the campaign's levels, completes their houses from the common one and keeps a verdict on
 * each level. Both ways of loading go through Prepare, which must run before verdicts are asked
 * for, since it sizes their list. Faults that only the text shows are recorded there; the other
 * checks wait until RefusalOf is first asked about a level.
 */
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

// A field that equals its type's default value counts as left out. With a common maxQuantity of
// 30, a house with 0 gets 30 and a house with 20 keeps 20.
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
    database->Prepare(file, &*document);
    return database;
}

void LevelDatabase::OnLoaded() {
    const std::string path = Resources::PathOf(this);
    Prepare(path.empty() ? "LevelDatabase" : path + ".json", nullptr);
}

void LevelDatabase::Prepare(const std::string& file, const Json* text) {
    _file = file;
    // The reader has taken the text, so its levels are a list as long as ours.
    const Json* lines = text && text->contains("levels") ? &(*text)["levels"] : nullptr;
    // A fresh load drops all earlier verdicts. None means unchecked, so each slot starts that way.
    _refusals.assign(levels.size(), std::nullopt);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Complete(levels[i]);
        // The text is not kept, so what only it shows is looked at now.
        if (!lines) continue;
        // A fault recorded here fills the slot, so RefusalOf returns it and does not check that
        // level again. A level without one stays unchecked.
        if (const std::string fault = LevelRanges::FirstFaultOfText((*lines)[i]); !fault.empty())
            Refuse(static_cast<int>(i), fault);
    }
}

void LevelDatabase::Refuse(int index, const std::string& fault) const {
    std::optional<std::string>& refusal = _refusals[index];
    // An empty fault is stored as an empty text, not as none, which is what marks the level as
    // checked and playable. Index 0 is reported as level 1.
    refusal = fault.empty() ? "" : fmt::format("{}: level {}: {}", _file, index + 1, fault);
    if (!refusal->empty()) Log::Error("{}", *refusal);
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
    // An index outside the list also gives the empty text, so an empty answer does not prove that
    // the level exists.
    if (index < 0 || index >= static_cast<int>(_refusals.size())) return kPlayable;
    // The verdict is kept, so the check and its log line come once per load. The returned
    // reference points into the list and lasts until the next Prepare.
    if (!_refusals[index]) Refuse(index, LevelRanges::FirstFault(levels[index]));
    return *_refusals[index];
}

void LevelDatabase::Test() {
    const std::vector<int> standardThresholds{10, 20};
    for (Level& level : levels) {
        // This replaces thresholds that a house had of its own as well as inherited ones.
        for (HouseData& house : level.houses) house.amountAttackByQuantity = standardThresholds;
    }
}

}  // namespace hearthline
