/*
 * Ties a file to a numbered period by means of a marker in the preferences. The file counts as
 * current only while the marker equals the period; otherwise reading and writing both start the
 * period afresh through BeginPeriod.
 */
#include "data/player/PeriodFile.h"

#include "platform/storage/Preferences.h"
#include "platform/storage/SavedFile.h"
#include "platform/storage/Storage.h"

namespace hearthline {

// Keeps the two pointers without copying the text, so the strings must outlive this object and any
// write still under way.
PeriodFile::PeriodFile(const char* fileName, const char* markerKey, int period)
    : _fileName(fileName), _markerKey(markerKey), _period(period) {}

bool PeriodFile::IsNewPeriod() const {
    return !Storage::Exists(_fileName) || !IsMarked();
}

void PeriodFile::Open(const std::function<void(std::string_view)>& parse, const std::string& newText) const {
    const SavedFile file(_fileName);
    if (IsMarked()) {
        file.Load(parse);
    } else if (file.HasAnyText()) {
        BeginPeriod(newText);
    } else {
        // With no old text to mistake for this period's, the marker can move at once and no file
        // is written.
        Preferences::SetInt(_markerKey, _period);
    }
}

void PeriodFile::Write(const std::string& text) const {
    if (IsMarked()) {
        SavedFile(_fileName).Save(text);
    } else {
        BeginPeriod(text);
    }
}

bool PeriodFile::IsMarked() const {
    return Preferences::GetInt(_markerKey) == _period;
}

void PeriodFile::BeginPeriod(const std::string& text) const {
    // The marker comes second, or a restart in between would take the old period's file for this one's.
    SavedFile(_fileName).Replace(text, [markerKey = _markerKey, period = _period](bool written) {
        if (written) Preferences::SetInt(markerKey, period);
    });
}

}  // namespace hearthline
