#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Static.h"

#include <string>

namespace hearthline {

struct CurveDatabase;
struct GamePlaySettings;
struct LevelConfigSettings;
struct LevelDatabase;
struct MyGameSettings;
struct PoolDatabase;
struct PriceSetting;
struct QuestDatabase;
struct RemoteConfigSetting;
struct RewardDatabase;
struct RewardDescriptors;
struct ShopDatabase;
struct VeldmarkInitializedTestData;

/// Holds the configuration assets. Each is empty until `Load`, and stays so if it cannot be loaded.
namespace DatabaseLoader {

inline Static<Asset<hearthline::LevelConfigSettings>> LevelConfigSettings;
inline Static<Asset<hearthline::PriceSetting>> PriceSetting;
inline Static<Asset<VeldmarkInitializedTestData>> InitData;
inline Static<Asset<hearthline::RemoteConfigSetting>> RemoteConfigSetting;
inline Static<Asset<hearthline::GamePlaySettings>> GamePlaySettings;
inline Static<Asset<hearthline::PoolDatabase>> PoolDatabase;
inline Static<Asset<hearthline::CurveDatabase>> CurveDatabase;
inline Static<Asset<hearthline::RewardDescriptors>> RewardDescriptors;
inline Static<Asset<hearthline::MyGameSettings>> MyGameSettings;
inline Static<Asset<hearthline::RewardDatabase>> RewardDatabase;
inline Static<Asset<hearthline::QuestDatabase>> QuestDatabase;
inline Static<Asset<hearthline::ShopDatabase>> ShopDatabase;
inline Static<Asset<hearthline::LevelDatabase>> LevelDatabase;

/// Loads them all; later calls do nothing.
void Load();

/// The set of assets that this player gets.
int AbTestingProfile();
std::string GetDatabaseFolder(int profile);
std::string CurrentDatabaseFolder();

}  // namespace DatabaseLoader
}  // namespace hearthline
