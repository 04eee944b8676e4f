/*
 * Holds one slot for each outside service, which `Use` fills with a given provider and the getters
 * fill with a local one if it is still empty. The getters return plain references that do not keep
 * the provider alive. Call `Use` before the first getter, since replacing a provider later can
 * destroy the one that an earlier reference points to.
 */
#include "platform/outside/Outside.h"

#include "platform/core/Static.h"
#include "platform/outside/local/EventJournal.h"
#include "platform/outside/local/HttpRemoteValues.h"
#include "platform/outside/local/NotificationSchedule.h"
#include "platform/outside/local/SampleAdNetwork.h"

namespace hearthline::Outside {
namespace {

Static<std::shared_ptr<AdNetwork>> ads;
Static<std::shared_ptr<AnalyticsService>> analytics;
Static<std::shared_ptr<AttributionService>> attribution;
Static<std::shared_ptr<EngineEventService>> engineEvents;
Static<std::shared_ptr<RemoteValueService>> remote;
Static<std::shared_ptr<NotificationService>> notifications;

// `Local` is named by the caller and `Service` follows from the slot; `Local` must derive from
// `Service` and need no constructor arguments. Later calls find the slot filled and return the
// same object.
template <class Local, class Service>
Service& ChosenOr(std::shared_ptr<Service>& provider) {
    if (!provider) provider = std::make_shared<Local>();
    return *provider;
}

}  // namespace

AdNetwork& Ads() {
    return ChosenOr<SampleAdNetwork>(ads);
}

AnalyticsService& Analytics() {
    return ChosenOr<JournalAnalytics>(analytics);
}

AttributionService& Attribution() {
    return ChosenOr<JournalAttribution>(attribution);
}

EngineEventService& EngineEvents() {
    return ChosenOr<JournalEngineEvents>(engineEvents);
}

RemoteValueService& Remote() {
    return ChosenOr<HttpRemoteValues>(remote);
}

NotificationService& Notifications() {
    return ChosenOr<NotificationSchedule>(notifications);
}

// The pointer's interface picks the overload and thereby the slot. An empty pointer clears the
// slot, and the next getter builds the local provider again.
void Use(std::shared_ptr<AdNetwork> provider) {
    ads = std::move(provider);
}

void Use(std::shared_ptr<AnalyticsService> provider) {
    analytics = std::move(provider);
}

void Use(std::shared_ptr<AttributionService> provider) {
    attribution = std::move(provider);
}

void Use(std::shared_ptr<EngineEventService> provider) {
    engineEvents = std::move(provider);
}

void Use(std::shared_ptr<RemoteValueService> provider) {
    remote = std::move(provider);
}

void Use(std::shared_ptr<NotificationService> provider) {
    notifications = std::move(provider);
}

}  // namespace hearthline::Outside
