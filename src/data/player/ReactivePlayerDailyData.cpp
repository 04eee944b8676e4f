#include "data/player/ReactivePlayerDailyData.h"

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
    TodaysFile().Open([&](std::string_view text) { record = FromJson<ReactivePlayerDailyData>(text); }, ToJson(record));
    record.KeepPairedEntries();
    record._loadedText = ToJson(record);
    return record;
}

bool ReactivePlayerDailyData::IsOutdated() const {
    return _file.Period() != QuorlExtensions::GetEpochDate();
}

void ReactivePlayerDailyData::CheckSave() {
    const std::string text = ToJson(*this);
    if (text != _loadedText) Save();
    if (_changed) _file.Write(text);
}

PeriodFile ReactivePlayerDailyData::TodaysFile() {
    return {kFileName, kMarkerKey, QuorlExtensions::GetEpochDate()};
}

void ReactivePlayerDailyData::KeepPairedEntries() {
    for (auto* flags : {&subscriptionChecked, &dailyQuestChecker}) flags->KeepPairedEntries();
    for (auto* counts : {&dailyQuestData, &shopPriceStock, &adsRewardCounter, &adsRewardTaken})
        counts->KeepPairedEntries();
    adsTimeTick.KeepPairedEntries();
}

}  // namespace hearthline
