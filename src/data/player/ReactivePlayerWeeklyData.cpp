#include "data/player/ReactivePlayerWeeklyData.h"

#include "framework/helpers/Dates.h"
#include "platform/reflect/Json.h"

namespace hearthline {

std::string ReactivePlayerWeeklyData::FilePath() {
    return kFileName;
}

bool ReactivePlayerWeeklyData::IsNewWeek() {
    return ThisWeeksFile().IsNewPeriod();
}

ReactivePlayerWeeklyData ReactivePlayerWeeklyData::Load() {
    ReactivePlayerWeeklyData record;
    ThisWeeksFile().Open([&](std::string_view text) { record = FromJson<ReactivePlayerWeeklyData>(text); },
                         ToJson(record));
    record.shopPriceStock.KeepPairedEntries();
    record._loadedText = ToJson(record);
    return record;
}

bool ReactivePlayerWeeklyData::IsOutdated() const {
    return _file.Period() != QuorlExtensions::GetEpochWeek();
}

void ReactivePlayerWeeklyData::CheckSave() {
    if (ToJson(*this) != _loadedText) Save();
    if (changed) _file.Write(ToJson(*this));
}

PeriodFile ReactivePlayerWeeklyData::ThisWeeksFile() {
    return {kFileName, kMarkerKey, QuorlExtensions::GetEpochWeek()};
}

}  // namespace hearthline
