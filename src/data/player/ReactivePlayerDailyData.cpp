/*
 * Keeps what the player did today in a file that belongs to one epoch day. Load reads today's file
 * or starts an empty record, and remembers the resulting JSON. CheckSave compares against that
 * text, so fields may be changed directly without a call to Save.
 */
#include "data/player/ReactivePlayerDailyData.h"

#include "data/ads/AdsEnums.h"
#include "data/player/DataEnums.h"
#include "data/shop/StoreProductKey.h"
#include "data/shop/SubsciptionItem.h"
#include "framework/helpers/Dates.h"
#include "platform/reflect/Json.h"

namespace hearthline {

std::string ReactivePlayerDailyData::FilePath() {
    return kFileName;
}

bool ReactivePlayerDailyData::IsNewDay() {
    return TodaysFile().IsNewPeriod();
}

ReactivePlayerDailyData ReactivePlayerDailyData::Load() {
    ReactivePlayerDailyData record;
    const auto parse = [&](std::string_view text) {
        // Parsed and checked in a separate object, so a text that throws leaves `record` with its
        // defaults.
        ReactivePlayerDailyData read = FromJson<ReactivePlayerDailyData>(text);
        read.CheckSizes();
        record = std::move(read);
    };
    TodaysFile().Open(parse, ToJson(record));
    record.KeepPairedEntries();
    // Taken after KeepPairedEntries, so that tidying alone does not count as a change by the
    // player.
    record._loadedText = ToJson(record);
    return record;
}

bool ReactivePlayerDailyData::IsOutdated() const {
    // `_file` keeps the day on which the record was made: one from day 20000 is outdated on day
    // 20001, and equally if the clock goes back to 19999.
    return _file.Period() != QuorlExtensions::GetEpochDate();
}

void ReactivePlayerDailyData::CheckSave() {
    const std::string text = ToJson(*this);
    // Setting `dailyGiftChecked`, for instance, alters the text and so marks the record. The mark
    // is never cleared here, so each later check writes too, even if the values return to what was
    // loaded.
    if (text != _loadedText) Save();
    if (_changed) _file.Write(text);
}

PeriodFile ReactivePlayerDailyData::TodaysFile() {
    return {kFileName, kMarkerKey, QuorlExtensions::GetEpochDate()};
}

void ReactivePlayerDailyData::CheckSizes() const {
    subscriptionChecked.CheckKeysOf<SubscriptionKey>("subscriptionChecked");
    dailyQuestData.CheckKeysOf<QuestEnum>("dailyQuestData");
    dailyQuestChecker.CheckKeysOf<QuestEnum>("dailyQuestChecker");
    shopPriceStock.CheckKeysOf<StoreProductKey>("shopPriceStock");
    adsRewardCounter.CheckKeysOf<AdsItemKey>("adsRewardCounter");
    adsRewardTaken.CheckKeysOf<AdsItemKey>("adsRewardTaken");
    adsTimeTick.CheckKeysOf<AdsItemKey>("adsTimeTick");
}

void ReactivePlayerDailyData::KeepPairedEntries() {
    // Grouped by value type, since a braced list in a range-for needs pointers of one type.
    for (auto* flags : {&subscriptionChecked, &dailyQuestChecker}) flags->KeepPairedEntries();
    for (auto* counts : {&dailyQuestData, &shopPriceStock, &adsRewardCounter, &adsRewardTaken})
        counts->KeepPairedEntries();
    adsTimeTick.KeepPairedEntries();
}

}  // namespace hearthline
