#pragma once

#include "platform/core/DateTime.h"
#include "platform/outside/NotificationService.h"
#include "platform/reactive/Subscription.h"

#include <vector>

namespace hearthline {

/// Keeps the scheduled notifications in a file, and has the host show one that falls due while the
/// game is running.
class NotificationSchedule : public NotificationService {
public:
    static constexpr const char* kFileName = "Notifications.json";

    NotificationSchedule();

    void Schedule(const Notification& notification) override;
    void CancelAll() override;

private:
    struct Entry {
        DateTime due;
        Notification notification;
    };

    void Load();
    void SaveSoon();
    void Save() const;
    void ShowDue();

    std::vector<Entry> _entries;
    Subscription _pendingSave;
    CompositeSubscription _timers;
};

}  // namespace hearthline
