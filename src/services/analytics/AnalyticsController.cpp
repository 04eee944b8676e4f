/*
 * Sends analytics events and reads remote values for the game. Register applies the remote
 * defaults and starts a dependency check; a good answer opens the way for events and starts the
 * remote configuration. Until then the logging methods drop what they are given, while the value
 * getters do not wait for the check.
 */
#include "services/analytics/AnalyticsController.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/outside/Outside.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticLogEvent.h"
#include "services/remote/RemoteConfigController.h"

namespace hearthline {
namespace {

/// Both an event and the preference that says it has been sent.
constexpr const char* kFirstOpen = "my_first_open";

}  // namespace

void AnalyticsController::Register() {
    SingletonBehaviour::Register();
    Instance = this;

    // The game needs its defaults whatever the check answers, and before it does.
    Guarded([this] { remoteConfigController->SetDefaults(); });

    // The answer may arrive after this controller is gone, hence the Ref and its check.
    App().CheckDependencies([self = Ref<AnalyticsController>(this)](hearthline::DependencyStatus status) {
        if (self) self->OnDependenciesChecked(status);
    });
}

void AnalyticsController::OnDependenciesChecked(hearthline::DependencyStatus status) {
    DependencyStatus = status;
    // On a bad status the flag below stays unset, so events go on being dropped, and the remote
    // configuration is not started.
    if (status != hearthline::DependencyStatus::Available) {
        Log::Error("Analytics and remote values cannot start: {}", EnumName(status));
        return;
    }

    // Must come before the first LogEvent, which would otherwise drop app_loading and the
    // first-open event.
    _checkDependenciesFinished = true;
    App().EnableCollection();
    LogEvent(AnalyticsEventName::appLoading);
    // The preference reads 0 until the event has been logged once; writing 1 keeps later starts
    // from sending it again.
    if (Preferences::GetInt(kFirstOpen) == 0) {
        LogEvent(kFirstOpen);
        Preferences::SetInt(kFirstOpen, 1);
    }

    remoteConfigController->InitRemoteConfig();
}

AnalyticsService& AnalyticsController::App() {
    return Outside::Analytics();
}

std::string AnalyticsController::GetStringValue(RemoteConfigKey key) {
    // Hands out the raw text; the two getters below convert the same kind of value.
    return RemoteConfigController::GetValue(key).text;
}

bool AnalyticsController::GetBooleanValue(RemoteConfigKey key) {
    return RemoteConfigController::GetValue(key).AsBoolean();
}

std::int64_t AnalyticsController::GetLongValue(RemoteConfigKey key) {
    return RemoteConfigController::GetValue(key).AsLong();
}

void AnalyticsController::LogEvent(const std::string& eventName) {
    // Naming the vector type picks the overload for a list, where the check and the sending take
    // place.
    LogEvent(eventName, std::vector<Parameter>());
}

void AnalyticsController::LogEvent(const std::string& eventName, const Parameter& parameter) {
    LogEvent(eventName, std::vector<Parameter>{parameter});
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    // Events that come too early are lost, not queued, so callers cannot count on one logged
    // before the check has passed.
    if (!_checkDependenciesFinished) return;

    std::vector<EventParameter> values;
    values.reserve(parameters.size());
    // Unwraps the parameters into the service's own type, in the order given.
    for (const Parameter& parameter : parameters) values.push_back(parameter.Param);
    App().SendEvent(eventName, values);
}

void AnalyticsController::EventLevelUp(const std::string& character, int level) {
    // These two go straight to the service, so they need the same check as LogEvent.
    if (_checkDependenciesFinished) App().SendLevelUp(character, level);
}

void AnalyticsController::EventSpendVirtualCurrency(const std::string& itemName, int amount,
                                                    const std::string& currency) {
    if (_checkDependenciesFinished) App().SendCurrencySpent(itemName, amount, currency);
}

}  // namespace hearthline
