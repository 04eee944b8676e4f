/*
 * Loads, checks, repairs and saves the player's lasting record. Load parses the file, where
 * CheckValues rejects impossible contents, then Validate fills in what is absent, and only a new
 * player receives the starting products. Register comes afterwards, once the record has its final
 * address, and makes changes to the followed values mark it for saving. CheckSave writes a marked
 * record together with any reward not yet counted on screen.
 */
#include "data/player/ReactivePlayerData.h"

#include "animation/audio/RxAudioManager.h"
#include "data/ads/AdsEnums.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/MyGameSettings.h"
#include "data/databases/SmallSettings.h"
#include "data/player/DataEvents.h"
#include "data/player/PlayerDataController.h"
#include "data/shop/StoreProductKey.h"
#include "data/shop/SubsciptionItem.h"
#include "framework/events/EventAggregator.h"
#include "game/legacy/LevelLoader.h"
#include "platform/core/Errors.h"
#include "platform/reflect/Json.h"
#include "platform/storage/SavedFile.h"
#include "services/remote/RemoteConfigMessages.h"

#include <fmt/core.h>

namespace hearthline {

namespace {

// `unlockAllLevel` serves as a number of levels: 5 gives the first five levels full stars, a
// negative number gives none, and a number above TotalLevel stops there. Without settings nothing
// is unlocked, which is one more reason for Load to bring in the databases first.
LevelProgress NewPlayersProgress() {
    const int unlocked = DatabaseLoader::MyGameSettings ? DatabaseLoader::MyGameSettings->unlockAllLevel : 0;
    LevelProgress progress;
    progress.levelStarList.assign(std::clamp(unlocked, 0, LevelLoader::TotalLevel), LevelProgress::kMostStars);
    return progress;
}

}  // namespace

std::string ReactivePlayerData::FilePath() {
    return kFileName;
}

ReactivePlayerData ReactivePlayerData::Load() {
    // A view may ask for the record before any scene loader has run, and the grant is made only once.
    DatabaseLoader::Load();

    ReactivePlayerData record;
    const bool isNewPlayer = !SavedFile(kFileName).Load([&](const std::string& text) { record = Parse(text); });
    // Runs for new and saved records alike and before the grant, so `levelProgress` is present by
    // the time anything is claimed.
    record.Validate();
    if (isNewPlayer && DatabaseLoader::InitData) record.Claim(DatabaseLoader::InitData->Data, false);
    return record;
}

ReactivePlayerData ReactivePlayerData::Parse(const std::string& text) {
    ReactivePlayerData read = FromJson<ReactivePlayerData>(text);
    read.CheckValues();
    return read;
}

// Rejects only what cannot be repaired sensibly. An empty purse passes, as does a star list with
// exactly TotalLevel entries, and absent progress is left for Validate to supply.
void ReactivePlayerData::CheckValues() const {
    const std::pair<const char*, const ReactiveProperty<int>*> purses[] = {
        {"energy", &energy}, {"gold", &gold}, {"diamond", &diamond}, {"medal", &medal}};
    for (const auto& [name, purse] : purses) {
        if (purse->Value() < 0) throw DataError(fmt::format("{}: {} is below nothing", name, purse->Value()));
    }

    if (levelProgress && levelProgress->levelStarList.size() > LevelLoader::TotalLevel) {
        throw DataError(fmt::format("levelProgress.levelStarList: {} entries, more than the {} levels",
                                    levelProgress->levelStarList.size(), LevelLoader::TotalLevel));
    }
    adsRewardCounter.CheckKeysOf<AdsItemKey>("adsRewardCounter");
    adsRewardTaken.CheckKeysOf<AdsItemKey>("adsRewardTaken");
    adsTimeTick.CheckKeysOf<AdsItemKey>("adsTimeTick");
    subscriptions.CheckKeysOf<SubscriptionKey>("subscriptions");
    // Nothing writes it.
    tutorialFinished.CheckSize("tutorialFinished", 0);
    shopPriceStockLifeTime.CheckKeysOf<StoreProductKey>("shopPriceStockLifeTime");
}

void ReactivePlayerData::Validate() {
    if (!levelProgress) levelProgress = NewPlayersProgress();
    // A level out of range is pulled back instead of refused: -3 becomes 0, and 2,000,000,000
    // becomes 1,000,000,000.
    currentLevel.Set(std::clamp(currentLevel.Value(), 0, kHighestLevel));

    for (auto* counts : {&adsRewardCounter, &adsRewardTaken, &subscriptions, &shopPriceStockLifeTime}) {
        counts->KeepPairedEntries();
    }
    adsTimeTick.KeepPairedEntries();
    tutorialFinished.KeepPairedEntries();
}

// Call it once for each record, as a second call would subscribe everything twice.
void ReactivePlayerData::Register() {
    // The other properties, such as `medal` and `currentLevel`, are not followed here, so code
    // that changes them has to call Save itself.
    for (const auto* property : {&energy, &gold, &diamond, &isSoundEnable, &isMusicEnable}) {
        property->Subscribe([this] { Save(); });
    }
    isMusicEnable.Subscribe(
        [this] { isMusicEnable.IsOn() ? RxAudioManager::ResumeMusic() : RxAudioManager::StopMusic(); });

    PlayerDataController::EventAggregator().GetEvent<RemoteConfigFetchCompleted>().Subscribe(
        [] { PlayerDataController::EventAggregator().Publish(RemoteConfigEventLoaded()); });
}

void ReactivePlayerData::Save(bool forced) {
    _changed = true;
    if (forced) CheckSave();
}

void ReactivePlayerData::CheckSave() {
    if (!_changed) return;

    // The pending reward is added to a copy, so the file is ahead of the wallet on screen. With
    // 100 gold and 50 uncounted, the file says 150 while `gold` stays 100 until the count is done.
    ReactivePlayerData saved = *this;
    saved.AddToWallet(_uncounted);
    SavedFile(kFileName).Save(ToJson(saved), [](bool written) {
        // Listeners hear of the save only when the write succeeded.
        if (written) PlayerDataController::EventAggregator().Publish(PlayerDataChangedEvent());
    });
}

ReactiveProperty<int>& ReactivePlayerData::GetProperty(PlayerDataEnum playerDataEnum) {
    switch (playerDataEnum) {
        case PlayerDataEnum::IsMusicEnable: return isMusicEnable;
        case PlayerDataEnum::IsSoundEnable: return isSoundEnable;
        case PlayerDataEnum::IsVibrationEnable: return isVibrationEnable;
        case PlayerDataEnum::Gold: return gold;
        case PlayerDataEnum::Diamond: return diamond;
        case PlayerDataEnum::CurrentLevel: return currentLevel;
        case PlayerDataEnum::Energy: return energy;
    }
    // Reached by a number cast to the enum that names no member, such as 7, which lies in the gap
    // between CurrentLevel (5) and Energy (10).
    throw ArgumentOutOfRangeError("playerDataEnum");
}

}  // namespace hearthline
