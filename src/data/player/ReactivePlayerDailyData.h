#pragma once

#include "data/player/PeriodFile.h"
#include "data/player/SerializableDictionary.h"

#include <string>

namespace hearthline {

/// What the player has taken, bought and done today.
class ReactivePlayerDailyData {
public:
    static constexpr const char* kFileName = "PlayerDailyData.json";
    static constexpr const char* kMarkerKey = "LastEpochDate";

    bool dailyGiftChecked = false;
    BooleanSerializableDictionary subscriptionChecked;
    IntegerSerializableDictionary dailyQuestData;
    BooleanSerializableDictionary dailyQuestChecker;
    IntegerSerializableDictionary shopPriceStock;
    IntegerSerializableDictionary adsRewardCounter;
    IntegerSerializableDictionary adsRewardTaken;
    LongSerializableDictionary adsTimeTick;

    /// From the persistent data path.
    static std::string FilePath();
    static bool IsNewDay();
    /// Today's saved record, or a new one.
    static ReactivePlayerDailyData Load();

    /// Whether the day for which it was loaded is over.
    bool IsOutdated() const;
    void Save() { _changed = true; }
    /// Writes the record once it has been marked or differs from what was loaded.
    void CheckSave();

private:
    static PeriodFile TodaysFile();
    /// Throws for a map with more entries than there are keys, which only a damaged file holds.
    void CheckSizes() const;
    void KeepPairedEntries();

    bool _changed = false;
    PeriodFile _file = TodaysFile();
    std::string _loadedText;

    DESCRIBE_RECORD(ReactivePlayerDailyData, dailyGiftChecked, subscriptionChecked, dailyQuestData, dailyQuestChecker,
                    shopPriceStock, adsRewardCounter, adsRewardTaken, adsTimeTick)
};

}  // namespace hearthline
