/*
 * Ties one record to one epoch week: Load reads it through a PeriodFile, repairs it and remembers
 * its JSON text, which CheckSave later compares with the current text.
 */
#include "data/player/ReactivePlayerWeeklyData.h"

#include "data/shop/StoreProductKey.h"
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
    const auto parse = [&](std::string_view text) {
        // Parsing into a local that is moved only after the key check leaves the record at its
        // defaults if either step throws.
        ReactivePlayerWeeklyData read = FromJson<ReactivePlayerWeeklyData>(text);
        read.shopPriceStock.CheckKeysOf<StoreProductKey>("shopPriceStock");
        record = std::move(read);
    };
    ThisWeeksFile().Open(parse, ToJson(record));
    record.shopPriceStock.KeepPairedEntries();
    // Taken after the repair, so dropped unpaired entries do not count as a change by themselves.
    record._loadedText = ToJson(record);
    return record;
}

bool ReactivePlayerWeeklyData::IsOutdated() const {
    return _file.Period() != QuorlExtensions::GetEpochWeek();
}

void ReactivePlayerWeeklyData::CheckSave() {
    // Comparing the whole text catches edits to the stock made without a call to Save.
    if (ToJson(*this) != _loadedText) Save();
    if (changed) _file.Write(ToJson(*this));
}

PeriodFile ReactivePlayerWeeklyData::ThisWeeksFile() {
    return {kFileName, kMarkerKey, QuorlExtensions::GetEpochWeek()};
}

}  // namespace hearthline
