#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

/// Only the first three can be opened by value.
ENUM(ScreenEnum, Menu, Upgrade, WorldMap, Play, Challenge, Endless, Boss, Shop);

}  // namespace hearthline
