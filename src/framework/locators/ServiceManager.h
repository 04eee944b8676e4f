#pragma once

#include "framework/locators/ServiceLocator.h"
#include "framework/locators/SingletonBehaviour.h"

#include <optional>
#include <string>

namespace hearthline {

class AdsManager;

/// The kernel's services by class; one that is not under the container is made on first request.
class ServiceManager : public Component {
public:
    static inline Ref<ServiceManager> Instance;

    Ref<Transform> Container;
    std::vector<Ref<SingletonBehaviour>> Templates;

    void OnCreate() override;

    LazyServiceLocator<SingletonBehaviour>& ServiceLocator();

    template <class T>
    static Ref<T> GetService() {
        return Instance->ServiceLocator().GetService<T>();
    }

    static Ref<hearthline::AdsManager> AdsManager();

    static void AttributionLogEvent(const std::string& eventName);
    static void AttributionLogEventLevel(int level);

private:
    std::optional<LazyServiceLocator<SingletonBehaviour>> _serviceLocator;

    DESCRIBE(ServiceManager, Component, Container, Templates)
};

}  // namespace hearthline
