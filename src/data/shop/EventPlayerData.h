#pragma once

#include "data/shop/EventDatabase.h"

#include <vector>

namespace hearthline {

struct RemoteConfigEvent;

ENUM(EventState, NotAvailable, Active, Expired, Claimed);

/// The player's progress in one shop event.
class EventPlayerData {
public:
    int EpochDate = 0;
    hearthline::EventEnum EventEnum = hearthline::EventEnum::FatherDay;
    bool Claimed = false;
    std::vector<ShopKeyPriceStock> ShopKeyPriceStocks;

    EventPlayerData() = default;
    /// Without its schedule and its descriptor, which must outlive it, the event is not available.
    EventPlayerData(hearthline::EventEnum eventEnum, int id, const RemoteConfigEvent* remoteEvent = nullptr,
                    const EventDesctiptor* desctiptor = nullptr);

    const RemoteConfigEvent* GetRemoteConfigEvent() const { return _remoteEvent; }
    const EventDesctiptor* GetDesctiptor() const { return _desctiptor; }

    /// Everything it needs is in its saved fields.
    void Load() {}
    /// Starts every count of a scheduled event at 0.
    void Clear();
    /// Whether the purchases of one condition have been made.
    bool IsFinish(int i) const;
    bool IsExpired() const;
    EventState GetState() const;

private:
    const std::vector<ShopKeyPriceStock>& Conditions() const;

    const RemoteConfigEvent* _remoteEvent = nullptr;
    const EventDesctiptor* _desctiptor = nullptr;

    DESCRIBE_RECORD(EventPlayerData, EpochDate, EventEnum, Claimed, ShopKeyPriceStocks)
};

}  // namespace hearthline
