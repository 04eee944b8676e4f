#pragma once

#include "framework/events/Message.h"

#include <string>

namespace hearthline {

/// An unlocked level of the level list was pressed.
struct LevelSelectEvent : Message {
    int LevelId = 0;

    DESCRIBE(LevelSelectEvent, Message, LevelId)
};

struct MissionFinishedEvent : Message {};

struct IntroMissionFinishedEvent : Message {};

struct StartWaveEvent : Message {};

/// Asks the drifting background to rush and then come to rest.
struct SpeedUpThenStopCloudingEvent : Message {};

/// A message for trying out a publish button.
struct PublishEventTest : hearthline::Message {
    std::string Message;

    DESCRIBE(PublishEventTest, hearthline::Message, Message)
};

}  // namespace hearthline
