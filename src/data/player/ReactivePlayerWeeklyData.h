#pragma once

#include "data/player/PeriodFile.h"
#include "data/player/SerializableDictionary.h"

#include <string>

namespace hearthline {

/// What the player has bought this week.
class ReactivePlayerWeeklyData {
public:
    static constexpr const char* kFileName = "PlayerWeeklyData.json";
    static constexpr const char* kMarkerKey = "LastEpochWeek";

    /// The mark for the save check, which in this record is saved as well.
    bool changed = false;
    IntegerSerializableDictionary shopPriceStock;

    /// From the persistent data path.
    static std::string FilePath();
    static bool IsNewWeek();
    /// This week's saved record, or a new one.
    static ReactivePlayerWeeklyData Load();

    /// Whether the week for which it was loaded is over.
    bool IsOutdated() const;
    void Save() { changed = true; }
    /// Writes the record once it has been marked or differs from what was loaded.
    void CheckSave();

private:
    static PeriodFile ThisWeeksFile();

    PeriodFile _file = ThisWeeksFile();
    std::string _loadedText;

    DESCRIBE_RECORD(ReactivePlayerWeeklyData, changed, shopPriceStock)
};

}  // namespace hearthline
