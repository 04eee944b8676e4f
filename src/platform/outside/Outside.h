#pragma once

#include "platform/outside/AdNetwork.h"
#include "platform/outside/EventServices.h"
#include "platform/outside/NotificationService.h"
#include "platform/outside/RemoteValueService.h"

#include <memory>

/// The outside services of this run. Each is the provider under local/ unless `Use` names another
/// before it is first asked for.
namespace hearthline::Outside {

AdNetwork& Ads();
AnalyticsService& Analytics();
AttributionService& Attribution();
EngineEventService& EngineEvents();
RemoteValueService& Remote();
NotificationService& Notifications();

void Use(std::shared_ptr<AdNetwork> provider);
void Use(std::shared_ptr<AnalyticsService> provider);
void Use(std::shared_ptr<AttributionService> provider);
void Use(std::shared_ptr<EngineEventService> provider);
void Use(std::shared_ptr<RemoteValueService> provider);
void Use(std::shared_ptr<NotificationService> provider);

}  // namespace hearthline::Outside
