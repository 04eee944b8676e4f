#pragma once

#include "platform/core/DateTime.h"
#include "platform/reflect/Describe.h"
#include "platform/reflect/Enum.h"

#include <string>
#include <vector>

namespace hearthline {

ENUM(NotificationType, Once, Repeat);
ENUM(NotificationTimeType, DelayTime, DelayDate, DelayDateInWeek, SpecificDate);

/// When a reminder comes. Its hour is the player's usual one, and its texts are remote values.
struct NotificationItem {
    int id = 0;
    std::string title;
    std::vector<std::string> content;
    std::string small_icon;
    std::string big_icon;
    bool hasSound = false;
    bool hasVibrate = false;
    NotificationType notificationType = NotificationType::Once;
    NotificationTimeType notificationTimeType = NotificationTimeType::DelayTime;
    /// In seconds.
    int delayTime = 0;
    /// In days.
    int delayDate = 0;
    DayOfWeek dateInWeek = DayOfWeek::Sunday;
    int exactHour = 0;
    int exactMinute = 0;
    int exactSecond = 0;
    /// Such as "24/12/2027".
    std::string exactDate;
    int repeatTimes = 0;

    DESCRIBE_RECORD(NotificationItem, id, title, content, small_icon, big_icon, hasSound, hasVibrate, notificationType,
                    notificationTimeType, delayTime, delayDate, dateInWeek, exactHour, exactMinute, exactSecond,
                    exactDate, repeatTimes)
};

/// The texts of one reminder.
struct NotifyItemInfo {
    std::string title;
    std::string content;

    bool operator==(const NotifyItemInfo&) const = default;
};

}  // namespace hearthline
