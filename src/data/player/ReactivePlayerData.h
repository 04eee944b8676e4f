#pragma once

#include "data/player/DataEnums.h"
#include "data/player/SerializableDictionary.h"
#include "data/products/Product.h"
#include "game/levels/LevelProgress.h"
#include "platform/reactive/ReactiveProperty.h"

#include <optional>
#include <string>
#include <vector>

namespace hearthline {

/// What the player keeps for good: the wallet, the switches, the campaign and lifetime counters.
class ReactivePlayerData {
public:
    static constexpr const char* kFileName = "PlayerData.json";
    /// Far beyond any campaign, and far enough below the end of `int` to count on from: a damaged level stops here.
    static constexpr int kHighestLevel = 1'000'000'000;

    /// The last level was won and the next has not begun.
    bool won = false;
    ReactiveProperty<int> isMusicEnable{1};
    ReactiveProperty<int> isSoundEnable{1};
    ReactiveProperty<int> isVibrationEnable;
    /// From 0.
    ReactiveProperty<int> currentLevel;
    ReactiveProperty<int> energy;
    ReactiveProperty<int> gold;
    ReactiveProperty<int> diamond;
    ReactiveProperty<int> medal;
    /// Present in every record that has been validated.
    std::optional<LevelProgress> levelProgress;
    ReactiveProperty<int> dailyGiftChecker;
    IntegerSerializableDictionary adsRewardCounter;
    IntegerSerializableDictionary adsRewardTaken;
    LongSerializableDictionary adsTimeTick;
    /// The epoch day on which each subscription expires.
    IntegerSerializableDictionary subscriptions;
    BooleanSerializableDictionary tutorialFinished;
    IntegerSerializableDictionary shopPriceStockLifeTime;

    /// From the persistent data path.
    static std::string FilePath();
    /// The saved record, or a new one with the new-player grant.
    static ReactivePlayerData Load();
    /// A saved text as it stands; throws for one that only a damaged file holds.
    static ReactivePlayerData Parse(const std::string& text);
    /// Throws for what no play can lead to, which only a damaged file holds: an amount below nothing, or more stars
    /// or entries than there are levels or keys.
    void CheckValues() const;
    /// Supplies what a file lacked and repairs what cannot be used.
    void Validate();
    /// Starts following the record's own values, after which it must stay where it is.
    void Register();

    /// Marks the record for the next save check, which `forced` runs at once.
    void Save(bool forced = false);
    /// Writes a marked record. The mark stays, so later changes need no mark of their own.
    void CheckSave();

    ReactiveProperty<int>& GetProperty(PlayerDataEnum playerDataEnum);

    /// Adds a product to the wallet. With `spend`, a negative amount counts toward the daily quests.
    ClaimedProduct Claim(const Product& reward, bool save, bool spend = false);
    std::vector<ClaimedProduct> Claim(const std::vector<Product>& rewards, bool save);
    /// Announces an action product to whoever carries it out; false for anything else.
    bool ClaimNonPhysicReward(const Product& product);

    /// Names what is the player's but has yet to be counted into the wallet on screen. The file holds
    /// it already, so that a count that is cut off loses nothing.
    void SetUncounted(const Product& product) { _uncounted = product; }

    bool IsAffordable(const Product& price) const;
    bool IsAffordable(const std::vector<Product>& prices) const;
    bool IsAffordable(Quantity quantity, int amount, int index = 0, int enumInt = 0) const;
    /// The gold or the gems; -1 for any other kind.
    int GetInventory(Quantity quantity, int index) const;

private:
    /// False for a kind that the wallet does not take.
    bool AddToWallet(const Product& product);
    bool MeetsCondition(const Product& condition) const;

    bool _changed = false;
    Product _uncounted;

    DESCRIBE_RECORD(ReactivePlayerData, won, isMusicEnable, isSoundEnable, isVibrationEnable, currentLevel, energy,
                    gold, diamond, medal, levelProgress, dailyGiftChecker, adsRewardCounter, adsRewardTaken,
                    adsTimeTick, subscriptions, tutorialFinished, shopPriceStockLifeTime)
};

}  // namespace hearthline
