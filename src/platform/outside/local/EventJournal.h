#pragma once

#include "platform/outside/EventServices.h"
#include "platform/reactive/Subscription.h"

#include <cstddef>

namespace hearthline {

/// The file in which the local providers write one line of JSON for each event.
namespace EventJournal {

inline constexpr const char* kFileName = "Events.jsonl";
/// A full journal becomes the earlier one, so that the two never hold more than twice this.
inline constexpr std::size_t kMostBytes = std::size_t{512} << 10U;
inline constexpr const char* kEarlierFileName = "Events.earlier.jsonl";
/// The journal adds nothing while the disk has less room than this, which the saves need more: each is written
/// beside the file that it replaces.
inline constexpr std::size_t kRoomForSaves = std::size_t{1} << 20U;

void Write(const std::string& service, const std::string& name, const std::vector<EventParameter>& parameters);

}  // namespace EventJournal

/// Analytics that stay on the device.
class JournalAnalytics : public AnalyticsService {
public:
    /// What the dependency check answers.
    DependencyStatus status = DependencyStatus::Available;

    void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) override;
    void EnableCollection() override { _collects = true; }

    void SendEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void SendLevelUp(const std::string& character, std::int64_t level) override;
    void SendCurrencySpent(const std::string& itemName, std::int64_t amount, const std::string& currency) override;

private:
    bool _collects = false;
    CompositeSubscription _checks;
};

class JournalAttribution : public AttributionService {
public:
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
};

class JournalEngineEvents : public EngineEventService {
public:
    void SendEvent(const std::string& name) override { EventJournal::Write("engine", name, {}); }
};

}  // namespace hearthline
