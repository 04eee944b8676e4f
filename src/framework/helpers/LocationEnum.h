#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

/// The places of the HUD that an item can fly from or to.
ENUM(LocationEnum, GOLD, GEM);

}  // namespace hearthline
