/*
 * Names the settings, the databases and the data events to the reflection system through
 * AddClasses. The types are template arguments, so an undeclared name stops the build, while a
 * type left out of the list still compiles. Including a header lists nothing by itself:
 * HUDTextFx.h is included here, yet that class is listed in AddGameClasses.
 */
#include "app/classes/Classes.h"
#include "data/databases/CurveDatabase.h"
#include "data/databases/GamePlaySettings.h"
#include "data/databases/LevelDatabase.h"
#include "data/databases/MyGameSettings.h"
#include "data/databases/PoolDatabase.h"
#include "data/databases/QuestDatabase.h"
#include "data/databases/RemoteConfigSetting.h"
#include "data/databases/RewardDatabase.h"
#include "data/databases/RewardDescriptors.h"
#include "data/databases/ShopDatabase.h"
#include "data/databases/SmallSettings.h"
#include "data/player/DataEvents.h"
#include "framework/pools/ItemEntityView.h"
#include "game/hud/HUDTextFx.h"
#include "platform/canvas/graphics/Sprite.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace hearthline {

void AddDataClasses() {
    AddClasses<LevelConfigSettings, PriceSetting, VeldmarkInitializedTestData, RemoteConfigSetting, GamePlaySettings,
               PoolDatabase, CurveDatabase, RewardDescriptors, RewardDatabase, QuestDatabase, ShopDatabase,
               MyGameSettings, LevelDatabase>();
    AddClasses<PlayerDataChangedEvent, OnShopPriceStockChangedEvent, BuySuccessEvent, BuyFailedEvent>();
}

}  // namespace hearthline
