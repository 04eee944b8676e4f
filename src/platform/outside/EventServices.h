#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>
#include "platform/reflect/Enum.h"

namespace hearthline {

/// Whether a service can run on this device.
ENUM(DependencyStatus, Available, UnavailableOther = 7);

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Collects what players do.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Answers in a later frame, for this service and for the remote values.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
    virtual void EnableCollection() = 0;

    virtual void SendEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;

    /// The two events whose names and parameters are the service's own.
    virtual void SendLevelUp(const std::string& character, std::int64_t level) = 0;
    virtual void SendCurrencySpent(const std::string& itemName, std::int64_t amount, const std::string& currency) = 0;
};

/// Finds out which campaign brought a player to the game.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values = {}) = 0;
};

/// Collects the events that concern the engine rather than the game.
class EngineEventService {
public:
    virtual ~EngineEventService() = default;

    virtual void SendEvent(const std::string& name) = 0;
};

}  // namespace hearthline
