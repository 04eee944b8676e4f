/*
 * Switches a pooled item off and hands it back through a weak pointer, so an item that outlives
 * its pool merely becomes inactive.
 */
#include "framework/pools/BasePoolItem.h"

#include "framework/pools/UnusedPlaces.h"
#include "framework/timing/BehaviourExtensions.h"

namespace hearthline {

void BasePoolItem::Return() {
    Despawn();
    if (const std::shared_ptr<IPool> owner = pool.lock()) owner->Return(*this);
}

void BasePoolItem::DespawnAfter(float seconds) {
    BehaviourExtensions::Invoke(
        *this, [this] { Despawn(); }, seconds);
}

void BasePoolItem::OnSwitchedOff() {
    if (_unusedPlaces) _unusedPlaces->Add(_place);
}

}  // namespace hearthline
