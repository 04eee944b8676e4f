/*
 * Holds the single copy of each player record and creates it on first access, so callers need no
 * set-up order. The saved records are read from their files, while the session ones start from
 * defaults. Changes are only marked at first; CheckSave is the step that has them written.
 * OnNewDay replaces the records whose period has passed, and GetProperty lets bindings reach a
 * value by source and number.
 */
#include "data/player/PlayerDataController.h"

#include "data/ads/AdsEnums.h"
#include "framework/events/SubjectController.h"
#include "framework/kernel/RxKernel.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/storage/Preferences.h"

namespace hearthline::PlayerDataController {

namespace {

constexpr const char* kLoggedDateKey = "LastLoggedEpochDate";

Static<std::optional<ReactivePlayerData>> _playerData;
Static<std::optional<ReactivePlayerDailyData>> _playerDailyData;
Static<std::optional<ReactiveSessionData>> _sessionData;
Static<std::optional<ReactiveWaveSessionData>> _waveSessionData;
Static<std::optional<ReactivePlayerWeeklyData>> _playerWeeklyData;

/// A record whose period goes on is kept, since it may hold changes that its file does not have yet.
template <class Record>
void Renew(Record& record) {
    // Assigns into the existing object, so references handed out earlier stay valid and see the
    // new period's values.
    if (record.IsOutdated()) record = Record::Load();
    record.Save();
}

}  // namespace

ReactivePlayerData& PlayerData() {
    // Register runs only after `emplace` has put the record in its final place, because its
    // subscriptions capture the record's address.
    if (!_playerData) _playerData.emplace(ReactivePlayerData::Load()).Register();
    return *_playerData;
}

ReactivePlayerDailyData& PlayerDailyData() {
    if (!_playerDailyData) _playerDailyData = ReactivePlayerDailyData::Load();
    return *_playerDailyData;
}

ReactivePlayerWeeklyData& PlayerWeeklyData() {
    if (!_playerWeeklyData) _playerWeeklyData = ReactivePlayerWeeklyData::Load();
    return *_playerWeeklyData;
}

ReactiveSessionData& SessionData() {
    if (!_sessionData) _sessionData.emplace().Register();
    return *_sessionData;
}

ReactiveWaveSessionData& WaveSessionData() {
    if (!_waveSessionData) _waveSessionData.emplace();
    return *_waveSessionData;
}

IEventAggregator& EventAggregator() {
    return RxKernel::EventAggregator();
}

int LastEpochDate() {
    return Preferences::GetInt(ReactivePlayerDailyData::kMarkerKey);
}

// This is the marker that the daily file is checked against, so any day but today's makes the next
// load begin a new daily record.
void SetLastEpochDate(int day) {
    Preferences::SetInt(ReactivePlayerDailyData::kMarkerKey, day);
}

int LastEpochWeek() {
    return Preferences::GetInt(ReactivePlayerWeeklyData::kMarkerKey);
}

void SetLastEpochWeek(int week) {
    Preferences::SetInt(ReactivePlayerWeeklyData::kMarkerKey, week);
}

int LastLoggedEpochDate() {
    return Preferences::GetInt(kLoggedDateKey, -1);
}

void SetLastLoggedEpochDate(int day) {
    Preferences::SetInt(kLoggedDateKey, day);
}

void Save() {
    PlayerData().Save();
    PlayerDailyData().Save();
}

// Goes through the accessors, so a record that nobody has used yet is loaded here first.
void CheckSave() {
    PlayerData().CheckSave();
    PlayerDailyData().CheckSave();
    PlayerWeeklyData().CheckSave();
    Preferences::Save();
}

void OnNewDay() {
    // On first use the accessor already loads today's record, and Renew then merely marks it. The
    // badges are notified last so that they look at the renewed records.
    Renew(PlayerDailyData());
    Renew(PlayerWeeklyData());
    SubjectController::OnNotifyCheckerSubject().OnNext(NotifyEnum::All);
}

bool IsFinishStage1() {
    return PlayerData().levelProgress->TotalStar().Value() > 0;
}

// `value` is cast without a check here and is left to the record to judge. For example, PlayerData
// with 3 gives the gold property. Settings and GameKernel have no case and end in the throw.
ReactiveProperty<int>* GetProperty(BindingFrom bindingFrom, int value) {
    switch (bindingFrom) {
        case BindingFrom::PlayerData: return &PlayerData().GetProperty(static_cast<PlayerDataEnum>(value));
        case BindingFrom::SessionData: return &SessionData().GetProperty(static_cast<SessionDataEnum>(value));
        case BindingFrom::WaveSessionData:
            return &WaveSessionData().GetProperty(static_cast<WaveSessionDataEnum>(value));
        case BindingFrom::View:
            Log::Error("Not support PlayerDataIndexBinding with BindingFrom.View");
            Log::Error("cannot get property");
            return nullptr;
        default: throw ArgumentOutOfRangeError("bindingFrom");
    }
}

}  // namespace hearthline::PlayerDataController
