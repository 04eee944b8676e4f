/*
 * Converts an event to and from one comma-separated line and works out its end day. OnlyTest is
 * not part of that text, so an event read back has it false.
 */
#include "services/remote/RemoteConfigEvent.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Math.h"

namespace hearthline {

std::string RemoteConfigEvent::ToSerialized() const {
    return Format("{0},{1},{2}", static_cast<int>(EventEnum), StartEpochData, ActiveDays);
}

RemoteConfigEvent RemoteConfigEvent::FromSerialized(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, ',');
    return {static_cast<hearthline::EventEnum>(ParseInt(At(pieces, 0))), ParseInt(At(pieces, 1)),
            ParseInt(At(pieces, 2))};
}

int RemoteConfigEvent::EndEpochDate() const {
    // Start day 20000 with 7 active days gives 20007; a sum beyond the range of int stays at its
    // limit.
    return SaturatingAdd(StartEpochData, ActiveDays);
}

}  // namespace hearthline
