#include "services/remote/RemoteConfigController.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/RemoteConfigSetting.h"
#include "framework/events/SubjectController.h"
#include "framework/locators/ServiceManager.h"
#include "game/flow/BaseGameRoot.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/outside/Outside.h"
#include "services/analytics/AnalyticLogEvent.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/RemoteConfigHelper.h"

namespace hearthline {
namespace {

void ActivateAndAnnounce(const FetchRecord& record) {
    Outside::Remote().Activate();
    AnalyticsController::RemoteConfigReady = true;
    Guarded([] { SubjectController::OnRemoteConfigReady().OnNext(true); });
    Log::Info("Remote data loaded and ready (last fetch time {0}).", record.fetchTime.ToText());
}

void ActOn(const FetchRecord& record) {
    switch (record.status) {
        case FetchRecord::Status::Pending: return Log::Info("Latest Fetch call still pending.");
        case FetchRecord::Status::Throttled:
            return Log::Info("Fetch throttled until {}", record.throttledUntil.ToText());
        case FetchRecord::Status::Failed: return Log::Info("Fetch failed for unknown reason");
        case FetchRecord::Status::Success: return ActivateAndAnnounce(record);
    }
}

}  // namespace

RemoteValue RemoteConfigController::GetValue(RemoteConfigKey key) {
    return Outside::Remote().Value(RemoteConfigHelper::ToIntString(key));
}

void RemoteConfigController::InitRemoteConfig() {
    SetDefaults();
    FetchDataAsync();
}

void RemoteConfigController::SetDefaults() {
    DatabaseLoader::Load();

    RemoteValues defaults;
    for (const RemoteConfigDefault& entry : DatabaseLoader::RemoteConfigSetting->defaultConfigs) {
        defaults[RemoteConfigHelper::ToIntString(entry.key)] = {entry.ToText()};
    }
    Outside::Remote().SetDefaults(std::move(defaults));
}

void RemoteConfigController::FetchDataAsync() {
    FetchStatus = ConfigFetchStatus::Fetching;
    Outside::Remote().Fetch(TimeSpan(), FetchComplete);
}

void RemoteConfigController::FetchComplete(FetchOutcome fetchTask) {
    if (fetchTask == FetchOutcome::Canceled) {
        Log::Info("Fetch canceled.");
    } else if (fetchTask == FetchOutcome::Faulted) {
        Log::Info("Fetch encountered an error.");
    } else {
        Log::Info("Fetch completed successfully!");
        FetchStatus = ConfigFetchStatus::Fetched;
    }

    ActOn(Outside::Remote().LastFetch());

    if (BaseGameRoot::baseGameRoot) BaseGameRoot::baseGameRoot->LoadRemoteConfig();
    ServiceManager::AttributionLogEvent("LaunchApp");
    AnalyticsController::LogEvent(AnalyticsEventName::appLoading);
}

}  // namespace hearthline
