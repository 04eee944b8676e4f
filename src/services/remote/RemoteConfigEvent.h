#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "data/shop/EventDatabase.h"
#include "platform/reflect/Describe.h"

namespace hearthline {

/// A seasonal event whose dates come from the server.
struct RemoteConfigEvent {
    hearthline::EventEnum EventEnum = hearthline::EventEnum::FatherDay;
    /// The epoch day on which it starts.
    int StartEpochData = 0;
    int ActiveDays = 0;
    bool OnlyTest = false;

    /// "kind,start day,days".
    std::string ToSerialized() const;
    /// Throws for a text that does not start with three integers.
    static RemoteConfigEvent FromSerialized(std::string_view text);

    int EndEpochDate() const;

    DESCRIBE_RECORD(RemoteConfigEvent, EventEnum, StartEpochData, ActiveDays, OnlyTest)
};

struct RemoteConfigEventData {
    std::vector<RemoteConfigEvent> Events;

    DESCRIBE_RECORD(RemoteConfigEventData, Events)
};

}  // namespace hearthline
