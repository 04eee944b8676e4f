/*
 * Holds reminders in memory, mirrors them to a JSON file and shows those that fall due. The
 * constructor loads the file and starts a repeating timer that calls `ShowDue`. Scheduling,
 * cancelling and showing change the same list and then call `SaveSoon`, which gathers changes made
 * close together into one `Save`. The due time alone decides when an entry is shown; the delay is
 * stored just to rebuild the notification.
 */
#include "platform/outside/local/NotificationSchedule.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/host/Application.h"
#include "platform/reactive/Timers.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Storage.h"
#include "platform/storage/WriteQueue.h"

namespace hearthline {
namespace {

constexpr double kSecondsBetweenChecks = 1;

/// A notification as the file holds it.
struct StoredNotification {
    std::string due;
    std::int64_t delaySeconds = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string smallIconColor;
    bool applicationIconAsLargeIcon = false;
    bool silent = false;

    DESCRIBE_RECORD(StoredNotification, due, delaySeconds, title, text, smallIcon, smallIconColor,
                    applicationIconAsLargeIcon, silent)
};

/// The file holds whole seconds, and a reminder should not come early.
DateTime WholeSecondFromNow() {
    constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
    // Rounds up: if a second had 10 ticks, 41 would become 50 and 40 would stay 40.
    return DateTime::FromTicks((DateTime::Now().Ticks() + kSecond - 1) / kSecond * kSecond);
}

}  // namespace

NotificationSchedule::NotificationSchedule() {
    try {
        // An unreadable file does not stop the construction; the next save replaces it.
        Load();
    } catch (const Error& error) {
        Log::Warning("Cannot read {}: {}", kFileName, error.what());
    }
    Timers::Interval(kSecondsBetweenChecks, Timers::Clock::Real).Subscribe([this] { ShowDue(); }).AddTo(_timers);
}

void NotificationSchedule::Schedule(const Notification& notification) {
    _entries.push_back({WholeSecondFromNow().AddSeconds(static_cast<double>(notification.delaySeconds)), notification});
    SaveSoon();
}

void NotificationSchedule::CancelAll() {
    _entries.clear();
    SaveSoon();
}

void NotificationSchedule::Load() {
    const std::optional<std::string> text = Storage::Read(kFileName);
    if (!text) return;

    for (const StoredNotification& stored : FromJson<std::vector<StoredNotification>>(*text)) {
        // A reminder to come back is of no use to a player who just has.
        const std::optional<DateTime> due = DateTime::TryParse(stored.due);
        // An entry with an unreadable time is dropped as well. The file keeps dropped entries
        // until the next save.
        if (!due || *due <= DateTime::Now()) continue;

        const NotificationIcon icon = ParseEnum<NotificationIcon>(stored.smallIcon).value_or(NotificationIcon::Bell);
        _entries.push_back({*due,
                            {stored.delaySeconds, stored.title, stored.text, icon, Color::Parse(stored.smallIconColor),
                             stored.applicationIconAsLargeIcon, stored.silent}});
    }
}

/// Reminders are scheduled in batches, each of which should cost one write.
void NotificationSchedule::SaveSoon() {
    // An open subscription means that a save is already waiting, and it will write the list as it
    // then stands. The timer's end disposes it, so a later change can start another.
    if (!_pendingSave.IsDisposed()) return;
    _pendingSave = Timers::After(0, Timers::Clock::Real).Subscribe([this] { Save(); }).AddTo(_timers);
}

void NotificationSchedule::Save() const {
    std::vector<StoredNotification> stored;
    stored.reserve(_entries.size());
    for (const auto& [due, item] : _entries) {
        stored.push_back({due.ToText(), item.delaySeconds, item.title, item.text, EnumName(item.smallIcon),
                          item.smallIconColor.ToText(), item.applicationIconAsLargeIcon, item.silent});
    }
    // The text is made here, so the queued write does not depend on later changes to the list.
    WriteQueue::Submit(kFileName, WriteQueue::Merging::LastWins,
                       [text = ToJson(stored)] { return Storage::Write(kFileName, text); });
}

void NotificationSchedule::ShowDue() {
    // One reading of the clock serves both passes; with two, an entry could fall due in between
    // and be erased unshown.
    const DateTime now = DateTime::Now();
    const auto isDue = [now](const Entry& entry) { return entry.due <= now; };

    for (const Entry& entry : _entries) {
        if (isDue(entry)) Application::ShowNotification(entry.notification.title, entry.notification.text);
    }
    if (std::erase_if(_entries, isDue) > 0) SaveSoon();
}

}  // namespace hearthline
