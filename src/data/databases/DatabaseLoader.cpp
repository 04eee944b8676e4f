/*
 * Fills the shared configuration assets one after another, each looked up by the class name of its
 * type. A profile number picks the folder, and the loading template tries the current profile
 * before the default one. Each load is guarded on its own, so a failure leaves that field as it
 * was and the rest still load.
 */
#include "data/databases/DatabaseLoader.h"

#include "data/databases/CurveDatabase.h"
#include "data/databases/GamePlaySettings.h"
#include "data/databases/LevelDatabase.h"
#include "data/databases/LoadDatabase.h"
#include "data/databases/MyGameSettings.h"
#include "data/databases/PoolDatabase.h"
#include "data/databases/QuestDatabase.h"
#include "data/databases/RemoteConfigSetting.h"
#include "data/databases/RewardDatabase.h"
#include "data/databases/RewardDescriptors.h"
#include "data/databases/ShopDatabase.h"
#include "data/databases/SmallSettings.h"
#include "framework/pools/ItemEntityView.h"
#include "game/hud/HUDTextFx.h"
#include "platform/canvas/graphics/Sprite.h"
#include "platform/core/Guard.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace hearthline::DatabaseLoader {

namespace {

constexpr int kDefaultProfile = 0;

Static<bool> isLoaded{false};

/// A broken asset is reported, and costs no other.
template <class T>
void LoadInto(Asset<T>& field) {
    Guarded([&] { field = Load<T>(ClassName<T>(), kDefaultProfile); });
}

}  // namespace

void Load() {
    if (isLoaded) return;

    LoadInto(LevelConfigSettings);
    LoadInto(PriceSetting);
    LoadInto(InitData);
    LoadInto(RemoteConfigSetting);
    LoadInto(GamePlaySettings);
    LoadInto(PoolDatabase);
    LoadInto(CurveDatabase);
    LoadInto(RewardDescriptors);
    LoadInto(RewardDatabase);
    LoadInto(QuestDatabase);
    LoadInto(ShopDatabase);
    LoadInto(MyGameSettings);
    LoadInto(LevelDatabase);
    // Set whether or not each asset was found, so a later call does not try a failed one again.
    isLoaded = true;
}

int AbTestingProfile() {
    // The profile is fixed at 0, so both lookups of the loading template go to
    // "Profile0/Database".
    return kDefaultProfile;
}

std::string GetDatabaseFolder(int profile) {
    return fmt::format("Profile{0}/Database", profile);
}

std::string CurrentDatabaseFolder() {
    return GetDatabaseFolder(AbTestingProfile());
}

}  // namespace hearthline::DatabaseLoader
