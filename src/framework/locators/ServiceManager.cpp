/*
 * Publishes the kernel's service manager, builds its locator on first use and passes attribution
 * events on to the platform.
 */
#include "framework/locators/ServiceManager.h"

#include "data/ads/AdsEnums.h"
#include "framework/events/SubjectController.h"
#include "platform/outside/Outside.h"
#include "services/ads/AdsManager.h"

namespace hearthline {

void ServiceManager::OnCreate() {
    Instance = this;
    // Comes after `Instance` is set, so that whoever is notified can already ask for services.
    SubjectController::OnNotifyCheckerSubject().OnNext(NotifyEnum::All);
}

LazyServiceLocator<SingletonBehaviour>& ServiceManager::ServiceLocator() {
    // Without a container, the manager's own children are searched. The locator takes its own copy
    // of the templates, so later changes to `Templates` do not reach it.
    if (!_serviceLocator) _serviceLocator.emplace(Container ? *Container : GetTransform(), Templates);
    return *_serviceLocator;
}

Ref<AdsManager> ServiceManager::AdsManager() {
    return hearthline::AdsManager::Instance;
}

void ServiceManager::AttributionLogEvent(const std::string& eventName) {
    Outside::Attribution().SendEvent(eventName, {});
}

void ServiceManager::AttributionLogEventLevel(int level) {
    const std::string number = std::to_string(level);
    // Level 12 is sent as "level_12", with "12" as its value.
    Outside::Attribution().SendEvent("level_" + number, {{"level_value", number}});
}

}  // namespace hearthline
