#pragma once

#include "framework/events/Message.h"
#include "platform/reflect/Enum.h"

namespace hearthline {

ENUM(ToggleEventEnum, NotUse, EnableFreezer);

/// Tells every toggle action with this key to show the value.
struct ToggleEvent : Message {
    ToggleEventEnum Key = ToggleEventEnum::NotUse;
    bool Value = false;

    DESCRIBE(ToggleEvent, Message, Key, Value)
};

}  // namespace hearthline
