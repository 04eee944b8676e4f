#pragma once

#include "framework/pools/BasePoolItem.h"

namespace hearthline {

ENUM(ItemType, None, PowerUp, Item, Switch, Gold);

/// A pooled pick-up of one kind.
class ItemEntityView : public BasePoolItem {
public:
    hearthline::ItemType ItemType = hearthline::ItemType::None;

    DESCRIBE(ItemEntityView, BasePoolItem, ItemType)
};

}  // namespace hearthline
