#pragma once

#include "framework/events/Message.h"

namespace hearthline {

struct RemoteConfigFetchCompleted : Message {
    DESCRIBE(RemoteConfigFetchCompleted, Message)
};

/// The player record's answer to `RemoteConfigFetchCompleted`.
struct RemoteConfigEventLoaded : Message {
    DESCRIBE(RemoteConfigEventLoaded, Message)
};

}  // namespace hearthline
