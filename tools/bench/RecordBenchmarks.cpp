#include "bench/Benchmarks.h"
#include "bench/Figures.h"
#include "bench/Meters.h"
#include "bench/Stage.h"
#include "data/ads/AdsEnums.h"
#include "data/player/PlayerDataController.h"
#include "data/shop/StoreProductKey.h"
#include "game/legacy/LevelLoader.h"
#include "platform/storage/Preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <limits>
#include <string>

namespace hearthline::Benchmarks {
namespace {

constexpr int kTicks = 40;
/// A save tick runs in a frame, and must leave nearly all of it to play.
constexpr double kSaveTickTarget = 2;

/// The longest text of a whole number.
constexpr int kWidest = std::numeric_limits<int>::min();

template <class Key, class Map, class Item>
void FillKeys(Map& map, Item item) {
    for (const Key key : EnumValues<Key>()) map.Set(key, item);
}

/// Every list and map as long as the load admits, each entry as long as its type can write it.
void FillRecords() {
    using namespace PlayerDataController;
    ReactivePlayerData& player = PlayerData();
    player.levelProgress->levelStarList.assign(LevelLoader::TotalLevel, kWidest);
    FillKeys<AdsItemKey>(player.adsRewardCounter, kWidest);
    FillKeys<AdsItemKey>(player.adsRewardTaken, kWidest);
    FillKeys<AdsItemKey>(player.adsTimeTick, std::numeric_limits<std::int64_t>::min());
    FillKeys<SubscriptionKey>(player.subscriptions, kWidest);
    FillKeys<StoreProductKey>(player.shopPriceStockLifeTime, kWidest);

    ReactivePlayerDailyData& daily = PlayerDailyData();
    FillKeys<SubscriptionKey>(daily.subscriptionChecked, false);
    FillKeys<QuestEnum>(daily.dailyQuestData, kWidest);
    FillKeys<QuestEnum>(daily.dailyQuestChecker, false);
    FillKeys<StoreProductKey>(daily.shopPriceStock, kWidest);
    FillKeys<AdsItemKey>(daily.adsRewardCounter, kWidest);
    FillKeys<AdsItemKey>(daily.adsRewardTaken, kWidest);
    FillKeys<AdsItemKey>(daily.adsTimeTick, std::numeric_limits<std::int64_t>::min());

    FillKeys<StoreProductKey>(PlayerWeeklyData().shopPriceStock, kWidest);
}

/// As many keys as a load admits beside the game's own, their text together as long as a load admits.
void FillPreferences() {
    const Preferences::Batch oneWrite;
    const std::string value(Preferences::kMostBytes / Preferences::kMostKeys, 'x');
    for (std::size_t key = 0; key < Preferences::kMostKeys; ++key)
        Preferences::SetString(fmt::format("filler{}", key), value);
}

[[gnu::noipa]] void ChangePreference(int tick) {
    Preferences::SetInt("rate_us", tick);
}

// Apart, so that a profiler can count it alone: valgrind --tool=callgrind --toggle-collect='*SaveEveryRecord*'.
[[gnu::noipa]] void SaveEveryRecord() {
    PlayerDataController::Save();
    PlayerDataController::PlayerWeeklyData().Save();
    PlayerDataController::CheckSave();
}

}  // namespace

void SaveTick(benchmark::State& state) {
    Stopwatch ticks(Stopwatch::Clock::Processor);
    for ([[maybe_unused]] auto _ : state) {
        Stage stage;
        // As the desktop game's data folder, so that the frame only turns the records into text.
        stage.Files().durability = Durability::Synced;
        stage.Files().writesInBackground = true;
        FillRecords();
        for (int tick = 0; tick < kTicks; ++tick) {
            ticks.Time(SaveEveryRecord);
            stage.Step();
        }
        Stage::CheckSound();
    }
    Figures::Note(
        {fmt::format("longest save tick, the largest records that load admits ({} stars)", LevelLoader::TotalLevel),
         ticks.MillisecondsOf(1), "ms", kSaveTickTarget, 2});
}

void PreferencesTick(benchmark::State& state) {
    Stopwatch ticks(Stopwatch::Clock::Processor);
    for ([[maybe_unused]] auto _ : state) {
        Stage stage;
        stage.Files().durability = Durability::Synced;
        stage.Files().writesInBackground = true;
        FillPreferences();
        stage.Step();
        for (int tick = 0; tick < kTicks; ++tick) {
            ticks.Time([tick] { ChangePreference(tick); });
            stage.Step();
        }
        Stage::CheckSound();
    }
    Figures::Note({fmt::format("longest change of a preference, the largest file that load admits ({} keys, {} KB)",
                               Preferences::kMostKeys, Preferences::kMostBytes / 1024),
                   ticks.MillisecondsOf(1), "ms", kSaveTickTarget, 2});
}

}  // namespace hearthline::Benchmarks
