/*
 * Fills a house's record from a preset in the gameplay settings or from a copy kept in the
 * preferences. Each preset and the paste build a whole record, put back what belongs to this
 * particular house, and hand it to SetData. The database is loaded before the settings are read.
 */
#include "game/houses/HouseView.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/GamePlaySettings.h"
#include "game/houses/Owner.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Preferences.h"

namespace hearthline {
namespace {

constexpr const char* kClipboardKey = "savedSetting";

const GamePlaySettings& LoadedSettings() {
    DatabaseLoader::Load();
    return BaseTowerGameView::GamePlaySettings();
}

HouseData DefaultEnemy(int owner) {
    HouseData record = LoadedSettings().defaultEnemyData;
    record.color = owner;
    return record;
}

}  // namespace

void HouseView::SetDefaultEnemy1() {
    SetDefault(DefaultEnemy(Owner::kFirstEnemy));
}

void HouseView::SetDefaultEnemy2() {
    SetDefault(DefaultEnemy(Owner::kSecondEnemy));
}

void HouseView::SetDefaultPlayer() {
    SetDefault(LoadedSettings().defaultPlayerData);
}

void HouseView::SetDefaultBlank() {
    SetDefault(LoadedSettings().defaultBlankData);
}

// The preset's own position is replaced, so the record names the spot where the house already
// stands.
void HouseView::SetDefault(HouseData record) {
    record.position = GetTransform().Position();
    SetData(record);
}

void HouseView::CopySetting() const {
    Preferences::SetString(kClipboardKey, ToJson(houseData));
}

void HouseView::PasteSetting() {
    auto record = FromJson<HouseData>(Preferences::GetString(kClipboardKey));
    // Place, owner and id stay this house's own; the rest comes from the copy.
    record.position = houseData.position;
    record.color = houseData.color;
    record.id = houseData.id;
    SetData(record);
}

void HouseView::Test() {
    Log::Info("123");
}

void HouseView::SetCollider() {
    // FloorsForCount reads the gameplay settings, so the load precedes it.
    DatabaseLoader::Load();
    Floor = FloorsForCount();
    SetColliderHeight(HeightOfFloor(Floor));
}

}  // namespace hearthline
