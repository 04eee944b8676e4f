#pragma once

#include "platform/reflect/Describe.h"

#include <string_view>

namespace hearthline {

struct Type;

/// The base of whatever travels on the event aggregator. A class that is listed can also be made,
/// filled and listened to by its name.
struct Message {
    virtual ~Message() = default;

    DESCRIBE_RECORD(Message)
};

/// The listed message class of that name, or null.
const Type* FindMessageClass(std::string_view name);

}  // namespace hearthline
