/*
 * Schedules local reminders anew some seconds after the first start of the component. Init records
 * the hour of this start, derives the player's usual hour from the remembered ones, reads the
 * reminder texts, and then cancels and rebuilds the schedule if notifications are enabled. Each
 * item is turned into one or more delays in seconds from now, and these pass through
 * SendNotification, which drops those that are not in the future. The usual hour and the texts
 * must therefore be ready before the items are set up.
 */
#include "services/notifications/NotificationSystem.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/outside/Outside.h"
#include "platform/reactive/Timers.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticsController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

constexpr const char* notifications_key = "notifications";
constexpr const char* title_key = "title";
constexpr const char* content_key = "content";

/// Long enough for the remote texts to have arrived.
constexpr double kInitDelay = 10;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kHalfHourMinutes = 30;
constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;

constexpr int kHourWithoutHistory = 20;
constexpr double kWeekendHour = 16;
// Hours may carry a fraction: 8.5 * 3600 = 30,600 seconds after midnight, which is 8:30.
constexpr double kMorningHour = 8.5;
constexpr double kEveningHour = 20.5;
constexpr Color kSmallIconColor{0, 0.6F, 1, 1};

std::string StartupKey(int index) {
    return "startup_ago_session_" + std::to_string(index);
}

NotifyItemInfo RemoteTexts(RemoteConfigKey title, RemoteConfigKey content) {
    return {AnalyticsController::GetStringValue(title), AnalyticsController::GetStringValue(content)};
}

NotifyItemInfo DayTexts() {
    return RemoteTexts(RemoteConfigKey::notify_day_title_value, RemoteConfigKey::notify_day_content_value);
}

NotifyItemInfo WeekTexts() {
    return RemoteTexts(RemoteConfigKey::notify_week_title_value, RemoteConfigKey::notify_week_content_value);
}

// A missing or null member gives an empty text, and a member of another type gives its JSON form,
// so the number 5 becomes "5".
std::string TextOf(const Json& entry, const char* key) {
    const auto member = entry.find(key);
    if (member == entry.end() || member->is_null()) return "";
    return member->is_string() ? member->get<std::string>() : member->dump();
}

std::int64_t SecondsUntil(DateTime moment) {
    // Part of a second is cut off, and a moment in the past gives zero or a negative number, which
    // SendNotification refuses.
    return (moment - DateTime::Now()).ticks / TimeSpan::kTicksPerSecond;
}

/// Today, if it is that day of the week.
DateTime Coming(DayOfWeek weekday) {
    const DateTime today = DateTime::Today();
    // Adding 7 keeps the difference from going negative before the remainder: for weekday 1 when
    // today is 5, (1 - 5 + 7) % 7 = 3 days.
    return today.AddDays((static_cast<int>(weekday) - static_cast<int>(today.Weekday()) + kDaysPerWeek) % kDaysPerWeek);
}

std::optional<DateTime> ReadDate(const std::string& text) {
    try {
        const std::vector<std::string_view> pieces = Split(text, '/');
        // The year needs four characters, so "24/12/27" is refused rather than read as the year
        // 27.
        if (pieces.size() != 3 || pieces[2].size() != 4) throw FormatError("it is not day/month/year");
        // The text has the day first, while the constructor takes the year first.
        return DateTime(ParseInt(pieces[2]), ParseInt(pieces[1]), ParseInt(pieces[0]));
    } catch (const Error& error) {
        Log::Error("The reminder for \"{}\" is skipped: {}", text, error.what());
        return std::nullopt;
    }
}

double DrawHourFor(DateTime day) {
    if (day.Weekday() == DayOfWeek::Saturday || day.Weekday() == DayOfWeek::Sunday) return kWeekendHour;
    // The upper bound is exclusive, so the draw is 0 or 1 and picks morning or evening.
    return Random::Range(0, 2) == 1 ? kMorningHour : kEveningHour;
}

}  // namespace

void NotificationSystem::OnCreate() {
    // A later copy, such as one in a scene loaded again, removes its own object; the first one
    // lives on across scenes.
    if (instance) return Object().DestroyAtEndOfFrame();

    instance = this;
    // Stands in until Init works out the usual hour.
    almostHours = DateTime::Now().Hour();
    Object().KeepAcrossScenes();
    // The wait runs on the real clock, and tying it to this component keeps Init from being called
    // on a destroyed one.
    Timers::After(kInitDelay, Timers::Clock::Real).Subscribe([this] { Init(); }).AddTo(*this);
}

void NotificationSystem::Init() {
    Log::Info(Format("-- Init Notification --{0}", _enableNotify));

    const DateTime now = DateTime::Now();
    // Rounds to the nearer hour: 19:30 counts as 19, 19:31 as 20, and 23:45 as 24.
    SetStartupRecently(now.Hour() + (now.Minute() > kHalfHourMinutes ? 1 : 0));
    // Comes after the recording, so that the present start counts too.
    almostHours = GetAlmostRecently();

    GetNotificationData();
    if (_enableNotify) SetupNewNotification();
}

void NotificationSystem::LoadStartupRecently() {
    // The default of -1 marks a start that has not happened yet and matches no hour in the count.
    for (int i = 0; i < kRememberedStarts; ++i) startup_recently[i] = Preferences::GetInt(StartupKey(i), -1);
}

void NotificationSystem::SetStartupRecently(int lastRecently) {
    const Preferences::Batch oneWrite;

    LoadStartupRecently();
    Preferences::SetInt(StartupKey(0), lastRecently);
    // Shifts the history by one from the copy in memory, which the writes leave alone: 19, 20, 8
    // with a new 21 begins 21, 19, 20, and the oldest start drops out. The second load then brings
    // the copy up to date.
    for (int i = 1; i < kRememberedStarts; ++i) Preferences::SetInt(StartupKey(i), startup_recently[i - 1]);
    LoadStartupRecently();
}

int NotificationSystem::GetAlmostRecently() const {
    int usualHour = kHourWithoutHistory;
    std::ptrdiff_t mostStarts = 0;
    // Runs from 1 to 24 rather than from 0 to 23, because rounding up can record 24.
    for (int hour = 1; hour <= kHoursPerDay; ++hour) {
        const std::ptrdiff_t starts = std::count(startup_recently.begin(), startup_recently.end(), hour);
        // Only a strictly higher count wins, so a tie goes to the earlier hour: 9, 20, 9, 20 gives
        // 9. With no match at all the default hour stays.
        if (starts <= mostStarts) continue;

        usualHour = hour;
        mostStarts = starts;
    }
    return usualHour;
}

void NotificationSystem::GetNotificationData() {
    const std::string remoteText = AnalyticsController::GetStringValue(RemoteConfigKey::notifications_value);
    // An empty remote value leaves the text already in notifications_data in use.
    if (!remoteText.empty()) notifications_data = remoteText;
    ParseJsonData(notifyItemInfoList, notifications_data);
}

void NotificationSystem::ParseJsonData(std::vector<NotifyItemInfo>& notifyItemInfoList, const std::string& jsonData) {
    if (jsonData.empty()) return;

    try {
        const Json document = ParseJson(jsonData);
        if (!document.is_object()) throw DataError("they are not a JSON object");
        const auto entries = document.find(notifications_key);
        if (entries == document.end()) return;
        if (!entries->is_array()) throw DataError("they are not a list");

        // Cleared only once the list is found, so a document of the wrong shape leaves the earlier
        // texts in place. A bad entry further on ends the reading, but the entries before it stay.
        notifyItemInfoList.clear();
        for (const Json& entry : *entries) {
            if (!entry.is_object()) throw DataError("one of them is not a JSON object");
            notifyItemInfoList.push_back({TextOf(entry, title_key), TextOf(entry, content_key)});
        }
    } catch (const DataError& error) {
        Log::Error("Cannot read the reminders' texts: {}", error.what());
    }
}

void NotificationSystem::SetupNewNotification() {
    Log::Info("enable notification");
    // Without this, each start would add another full set of reminders to those still pending.
    CancelAllNotification();
    for (const NotificationItem& item : notifyItems) SetupNotify(item);
    Log::Info("Created notification crossplatform android");
}

void NotificationSystem::SetupNotify(const NotificationItem& item) {
    if (item.notificationType == NotificationType::Once) SetupNotificationPlayOnce(item);
    if (item.notificationType == NotificationType::Repeat) SetupNotificationPlayMultipleTime(item);
}

void NotificationSystem::SetupNotificationPlayOnce(const NotificationItem& item) {
    switch (item.notificationTimeType) {
        case NotificationTimeType::DelayTime: Send(item, DayTexts(), item.delayTime); break;
        case NotificationTimeType::DelayDate: {
            // If delayDate is 0 and the usual hour has passed, the delay is negative and nothing
            // is scheduled.
            const std::int64_t delay = DelayUntil(DateTime::Today().AddDays(item.delayDate), item);
            Log::Info("The next reminder comes in {} s", delay);
            Send(item, DayTexts(), delay);
            break;
        }
        case NotificationTimeType::DelayDateInWeek:
            Send(item, DayTexts(), DelayUntil(Coming(item.dateInWeek), item));
            break;
        case NotificationTimeType::SpecificDate:
            if (const std::optional<DateTime> day = ReadDate(item.exactDate))
                Send(item, DayTexts(), DelayUntil(*day, item));
            break;
    }
}

void NotificationSystem::SetupNotificationPlayMultipleTime(const NotificationItem& item) {
    switch (item.notificationTimeType) {
        case NotificationTimeType::DelayTime:
            // The 64-bit turn makes the product 64 bits wide. A delayTime of 3600 with three
            // repeats gives 3600, 7200 and 10,800 seconds.
            for (std::int64_t turn = 1; turn <= item.repeatTimes; ++turn) Send(item, DayTexts(), item.delayTime * turn);
            break;
        case NotificationTimeType::DelayDate: RepeatEveryFewDays(item); break;
        case NotificationTimeType::DelayDateInWeek:
            for (int week = 0; week < item.repeatTimes; ++week) {
                // Week 0 is the nearest such weekday, possibly today; if its time has passed, only
                // that turn is dropped and the later weeks remain.
                Send(item, WeekTexts(), DelayUntil(Coming(item.dateInWeek).AddDays(week * kDaysPerWeek), item));
            }
            break;
        case NotificationTimeType::SpecificDate: break;
    }
}

void NotificationSystem::RepeatEveryFewDays(const NotificationItem& item) const {
    // The draw below needs at least one text to have a valid index.
    if (notifyItemInfoList.empty())
        return Log::Error("Reminder {} is skipped: there are no texts to draw from", item.id);

    for (int turn = 1; turn <= item.repeatTimes; ++turn) {
        // Turns start at 1, so a delayDate of 2 with three repeats falls 2, 4 and 6 days from
        // today.
        const DateTime day = DateTime::Today().AddDays(static_cast<double>(item.delayDate) * turn);
        // The hour here is drawn for the day, not taken from the usual hour or the item.
        const DateTime moment = day.AddSeconds(DrawHourFor(day) * kSecondsPerHour);
        Send(item, notifyItemInfoList[Random::Range(0, SizeOf(notifyItemInfoList))], SecondsUntil(moment));
    }
}

std::int64_t NotificationSystem::DelayUntil(DateTime day, const NotificationItem& item) const {
    // The usual hour takes the place of the item's exactHour: 20 with minute 15 and second 30
    // gives 72,000 + 900 + 30 = 72,930 seconds, or 20:15:30. An hour of 24 falls on midnight at
    // the end of the day.
    return SecondsUntil(
        day.AddSeconds(almostHours * kSecondsPerHour + item.exactMinute * kSecondsPerMinute + item.exactSecond));
}

void NotificationSystem::Send(const NotificationItem& item, const NotifyItemInfo& texts, std::int64_t delay) const {
    SendNotification(item.id, texts.title, texts.content, item.small_icon, item.big_icon, delay, item.hasSound,
                     item.hasVibrate);
}

void NotificationSystem::SendNotification(int /*id*/, const std::string& title, const std::string& content,
                                          const std::string& /*small_icon*/, const std::string& /*big_icon*/,
                                          std::int64_t delay, bool /*hasSound*/, bool /*hasVibrate*/) const {
    if (!_enableNotify) return;
    if (delay <= 0) return Log::Info("can't start a notification with time <=0");
    ScheduleLocalNotification(title, content, delay);
}

void NotificationSystem::ScheduleLocalNotification(const std::string& title, const std::string& content,
                                                   std::int64_t delay) {
    // The small icon is drawn afresh for each reminder from the values of the enum.
    const std::vector<NotificationIcon> icons = EnumValues<NotificationIcon>();
    Outside::Notifications().Schedule({
        .delaySeconds = delay,
        .title = title,
        .text = content,
        .smallIcon = icons[Random::Range(0, SizeOf(icons))],
        .smallIconColor = kSmallIconColor,
        .applicationIconAsLargeIcon = true,
        .silent = false,
    });
}

void NotificationSystem::CancelAllNotification() {
    try {
        Outside::Notifications().CancelAll();
    } catch (const std::exception& exception) {
        // A failed cancellation is only logged, so SetupNewNotification still goes on to schedule.
        Log::Error(exception.what());
    }
}

void NotificationSystem::TestNotify() {
    constexpr int kTestDelay = 15;
    // Goes straight to the scheduling, so the test works even while _enableNotify is false.
    ScheduleLocalNotification("Title", "Content", kTestDelay);
}

}  // namespace hearthline
