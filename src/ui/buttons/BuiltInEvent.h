/*
 * Offers three event slots, each with a method that takes no argument, so a caller that can name
 * just a method can still choose between events.
 */
#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

ENUM(BuiltInEventEnum, IntroFinishEvent, Pause, Resume, Quit, Surrender, Revival, PlaneFinishMove, Retry,
     SoftStopCloud);

/// Lets an animation or a scene-bound action send one of the game's standard events.
class BuiltInEvent : public Component {
public:
    BuiltInEventEnum Event = BuiltInEventEnum::IntroFinishEvent;
    BuiltInEventEnum Event2 = BuiltInEventEnum::IntroFinishEvent;
    BuiltInEventEnum Event3 = BuiltInEventEnum::IntroFinishEvent;
    // Shared by the three slots: publishing from whichever one deactivates the object.
    bool DeactiveAfterPublish = false;

    void Publish() { PublishOwn(Event); }
    void Publish2() { PublishOwn(Event2); }
    void Publish3() { PublishOwn(Event3); }
    // Needs no instance, and so takes no account of DeactiveAfterPublish.
    static void PublishEvent(BuiltInEventEnum event);

private:
    void PublishOwn(BuiltInEventEnum event);

    DESCRIBE(BuiltInEvent, Component, Event, Event2, Event3, DeactiveAfterPublish)
    METHODS(Publish, Publish2, Publish3, PublishEvent)
};

}  // namespace hearthline
