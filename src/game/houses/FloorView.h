#pragma once

#include "framework/pools/BasePoolItem.h"

namespace hearthline {

/// One floor of a house.
class FloorView : public BasePoolItem {
    DESCRIBE(FloorView, BasePoolItem)
};

}  // namespace hearthline
