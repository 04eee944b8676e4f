#pragma once

#include "platform/scene/Component.h"
#include "services/notifications/NotificationItem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hearthline {

/// Replaces the scheduled reminders once in each run, timing them for the hour at which the player
/// usually opens the game.
class NotificationSystem : public Component {
public:
    static constexpr int kRememberedStarts = 20;

    static inline Ref<NotificationSystem> instance;

    int almostHours = 0;
    /// The hours of the last starts, newest first; -1 where there was none.
    std::array<int, kRememberedStarts> startup_recently{};
    bool _enableNotify = false;
    int repeatitionID = 0;
    std::vector<NotificationItem> notifyItems;
    /// The JSON of the pool of texts, until a remote value replaces it.
    std::string notifications_data;
    std::vector<NotifyItemInfo> notifyItemInfoList;

    void OnCreate() override;

    bool enableNotify() const { return _enableNotify; }
    void Init();

    void LoadStartupRecently();
    void SetStartupRecently(int lastRecently);
    /// The commonest hour among the last starts.
    int GetAlmostRecently() const;

    void GetNotificationData();
    /// A text that cannot be read is logged, and leaves the entries that came before the trouble.
    static void ParseJsonData(std::vector<NotifyItemInfo>& notifyItemInfoList, const std::string& jsonData);

    void SetupNewNotification();
    void SetupNotify(const NotificationItem& item);
    void SetupNotificationPlayOnce(const NotificationItem& item);
    void SetupNotificationPlayMultipleTime(const NotificationItem& item);

    /// Skips a delay that is not in the future. Only the texts and the delay count.
    void SendNotification(int id, const std::string& title, const std::string& content, const std::string& small_icon,
                          const std::string& big_icon, std::int64_t delay, bool hasSound, bool hasVibrate) const;
    static void ScheduleLocalNotification(const std::string& title, const std::string& content, std::int64_t delay);
    static void CancelAllNotification();
    void CancelNotification(int /*id*/) {}
    void TestNotify();

private:
    void Send(const NotificationItem& item, const NotifyItemInfo& texts, std::int64_t delay) const;
    void RepeatEveryFewDays(const NotificationItem& item) const;
    /// The seconds from now until the usual hour of that day.
    std::int64_t DelayUntil(DateTime day, const NotificationItem& item) const;

    DESCRIBE(NotificationSystem, Component, _enableNotify, repeatitionID, notifyItems, notifications_data)
    COMMANDS(TestNotify)
};

}  // namespace hearthline
