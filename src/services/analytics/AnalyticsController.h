#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "framework/locators/SingletonBehaviour.h"
#include "platform/core/Static.h"
#include "platform/outside/EventServices.h"
#include "services/remote/RemoteConfigKey.h"

namespace hearthline {

class RemoteConfigController;

/// Starts analytics and remote configuration once the device is known to support them. Events sent
/// before then are dropped.
class AnalyticsController : public SingletonBehaviour {
public:
    /// A named value of an event.
    struct Parameter {
        Parameter(std::string name, std::string value) : Param{std::move(name), std::move(value)} {}
        Parameter(std::string name, int value) : Param{std::move(name), std::int64_t{value}} {}
        Parameter(std::string name, double value) : Param{std::move(name), value} {}

        EventParameter Param;
    };

    static inline Static<hearthline::DependencyStatus> DependencyStatus{hearthline::DependencyStatus::UnavailableOther};
    static inline Ref<AnalyticsController> Instance;
    /// True once a fetch has succeeded.
    static inline Static<bool> RemoteConfigReady;

    Ref<RemoteConfigController> remoteConfigController;

    void Register() override;

    /// The provider behind the gate.
    static AnalyticsService& App();

    static std::string GetStringValue(RemoteConfigKey key);
    static bool GetBooleanValue(RemoteConfigKey key);
    static std::int64_t GetLongValue(RemoteConfigKey key);

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const Parameter& parameter);
    static void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);
    static void EventLevelUp(const std::string& character, int level);
    static void EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency);

private:
    void OnDependenciesChecked(hearthline::DependencyStatus status);

    static inline Static<bool> _checkDependenciesFinished;

    DESCRIBE(AnalyticsController, SingletonBehaviour, remoteConfigController)
};

}  // namespace hearthline
