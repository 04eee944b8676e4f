#pragma once

#include "platform/core/Color.h"
#include "platform/reflect/Enum.h"

#include <cstdint>
#include <string>

namespace hearthline {

ENUM(NotificationIcon, Bell, Star, Crown);

/// A message that the device shows later, whether or not the game is in front.
struct Notification {
    std::int64_t delaySeconds = 0;
    std::string title;
    std::string text;
    NotificationIcon smallIcon = NotificationIcon::Bell;
    Color smallIconColor;
    bool applicationIconAsLargeIcon = false;
    bool silent = false;
};

/// The device's schedule of this application's notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace hearthline
