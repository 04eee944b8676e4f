/*
 * Sends each standard event down one of two paths: game actions go to the shared subject, while
 * the intro, plane and cloud events go out as messages of their own type. PublishOwn wraps this
 * for the slots of a component and can switch its object off afterwards.
 */
#include "ui/buttons/BuiltInEvent.h"

#include "framework/events/EventAggregator.h"
#include "framework/events/SubjectController.h"
#include "platform/core/Errors.h"
#include "ui/buttons/UiMessages.h"

namespace hearthline {

void BuiltInEvent::PublishEvent(BuiltInEventEnum event) {
    const Subject<GameActionEvent>& actions = SubjectController::OnGameActionEvent();
    const auto send = &PublishMessageMessageSystem::Publish;

    switch (event) {
        case BuiltInEventEnum::IntroFinishEvent: return send(IntroMissionFinishedEvent());
        case BuiltInEventEnum::Pause: return actions.OnNext(GameActionEvent::Pause);
        case BuiltInEventEnum::Resume: return actions.OnNext(GameActionEvent::Resume);
        case BuiltInEventEnum::Quit: return actions.OnNext(GameActionEvent::Quit);
        case BuiltInEventEnum::Surrender: return actions.OnNext(GameActionEvent::Surrender);
        // The two enumerations differ in name here: Revival goes out as Revive.
        case BuiltInEventEnum::Revival: return actions.OnNext(GameActionEvent::Revive);
        case BuiltInEventEnum::PlaneFinishMove: return send(MissionFinishedEvent());
        case BuiltInEventEnum::Retry: return actions.OnNext(GameActionEvent::Retry);
        case BuiltInEventEnum::SoftStopCloud: return send(SpeedUpThenStopCloudingEvent());
    }
    throw ArgumentOutOfRangeError("event", EnumName(event));
}

void BuiltInEvent::PublishOwn(BuiltInEventEnum event) {
    PublishEvent(event);
    // Comes last, so the event is out before the object goes inactive; if PublishEvent throws, the
    // object stays as it was.
    if (DeactiveAfterPublish) Object().SetActive(false);
}

}  // namespace hearthline
