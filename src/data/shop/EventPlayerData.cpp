/*
 * Pairs the player's purchase counts with the descriptor's conditions by position and derives the
 * event's state from its schedule and the claimed flag.
 */
#include "data/shop/EventPlayerData.h"

#include "framework/helpers/Dates.h"
#include "platform/core/Errors.h"
#include "services/remote/RemoteConfigEvent.h"

namespace hearthline {

EventPlayerData::EventPlayerData(hearthline::EventEnum eventEnum, int id, const RemoteConfigEvent* remoteEvent,
                                 const EventDesctiptor* desctiptor)
    : EpochDate(id), EventEnum(eventEnum), _remoteEvent(remoteEvent), _desctiptor(desctiptor) {
    Clear();
}

void EventPlayerData::Clear() {
    if (!_remoteEvent) return;

    // Copying the conditions gives the counts the same keys in the same order, which IsFinish
    // needs to compare them by index.
    ShopKeyPriceStocks = Conditions();
    for (ShopKeyPriceStock& stock : ShopKeyPriceStocks) stock.Quantity = 0;
}

bool EventPlayerData::IsFinish(int i) const {
    return At(ShopKeyPriceStocks, i).Quantity >= At(Conditions(), i).Quantity;
}

bool EventPlayerData::IsExpired() const {
    // The end date is exclusive: on that day itself the event has already expired.
    return !_remoteEvent || QuorlExtensions::GetEpochDate() >= _remoteEvent->EndEpochDate();
}

EventState EventPlayerData::GetState() const {
    // Comes first because IsExpired is also true without a schedule. Expiry in turn outranks
    // Claimed, so a claimed event reports Expired once it ends.
    if (!_remoteEvent) return EventState::NotAvailable;
    if (IsExpired()) return EventState::Expired;
    return Claimed ? EventState::Claimed : EventState::Active;
}

const std::vector<ShopKeyPriceStock>& EventPlayerData::Conditions() const {
    if (!_desctiptor) throw EmptyReferenceError("The event has no descriptor");
    return _desctiptor->ShopKeyPriceConditions;
}

}  // namespace hearthline
