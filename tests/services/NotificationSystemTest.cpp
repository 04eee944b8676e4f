/*
 * These tests cover how reminders are timed, worded, stored and shown. Most of them place a
 * NotificationSystem from JSON fields, put a Calendar in place of the device's notification
 * service, and compare the moments and titles it collects. The last one leaves the Calendar out
 * and follows the local schedule through its file and a restart. Times are exact because the
 * host's clock is under the test's control.
 */
#include "platform/core/Time.h"
#include "platform/outside/Outside.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Storage.h"
#include "services/notifications/NotificationSystem.h"
#include "support/ServiceTest.h"

namespace hearthline {
namespace {

using Texts = std::vector<std::string>;

/// Notes each reminder as its moment and its title.
struct Calendar : NotificationService {
    Texts reminders;

    // The system hands over only a delay, so it is added to the current time here to let tests
    // compare full dates.
    void Schedule(const Notification& notification) override {
        const DateTime moment = DateTime::Now().AddSeconds(static_cast<double>(notification.delaySeconds));
        reminders.push_back(moment.ToText() + " " + notification.title);
    }
    // The table of cases relies on this: a row that expects no reminders follows one that left
    // some, so Init has to cancel the earlier ones.
    void CancelAll() override { reminders.clear(); }
};

class NotificationSystemTest : public ServiceTest {
protected:
    static NotificationSystem& Place(const std::string& fields) {
        return Build<NotificationSystem>(R"({"components": {"NotificationSystem": {)" + fields + "}}}");
    }

    std::shared_ptr<Calendar> calendar = std::make_shared<Calendar>();
};

TEST_F(NotificationSystemTest, TheUsualHourIsTheCommonestOfTheLastTwentyStarts) {
    NotificationSystem& system = Place("");
    // The hours pile up in one system, so each expectation builds on the calls before it. Zeros
    // never win: with nothing else noted the answer is 20. Then 9 and 21 come twice each and 9 is
    // chosen. After 17 more zeros the last twenty still hold 9, 21, 9, so 9 stays. Three more
    // starts push those out and leave 24 as the only hour that is not zero.
    const auto usualAfter = [&](const std::vector<int>& hours) {
        for (const int hour : hours) system.SetStartupRecently(hour);
        return system.GetAlmostRecently();
    };

    EXPECT_EQ(usualAfter({0, 0}), 20);
    EXPECT_EQ(usualAfter({10, 21, 9, 21, 9}), 9);
    EXPECT_EQ(usualAfter(std::vector(17, 0)), 9);
    EXPECT_EQ(usualAfter({0, 0, 24}), 24);
}

TEST_F(NotificationSystemTest, EachKindOfItemIsTimedAndWordedByItsRule) {
    ServeRemoteValues(R"({"21": {"notifications": [{"title": "pool"}]}, "22": "day", "24": "week"})");
    StartAnalytics();
    Outside::Use(calendar);
    // The time is set after StartAnalytics has run its frames, and no frame runs in the loop
    // below, so every row is reckoned from exactly 14:45:00.
    host.now = DateTime(2027, 3, 3, 14, 45, 0);  // a Wednesday

    const std::string repeat = R"("notificationType": "Repeat", "repeatTimes": 2, )";
    const std::string kind = R"("notificationTimeType": )";
    // The item's minute and second are kept but its exactHour of 6 is not: the result is at
    // 15:05:09. A weekday that is today counts as today while 15:00 is still ahead, and Monday is
    // 5 days on, then 7 more. Exact dates read day first, so 01/04 is the first of April, while a
    // past day, an impossible day and plain words give nothing.
    const std::vector<std::pair<std::string, Texts>> cases = {
        {R"("delayTime": 60)", {"2027-03-03T14:46:00 day"}},
        {kind + R"("DelayDate", "delayDate": 1, "exactHour": 6, "exactMinute": 5, "exactSecond": 9)",
         {"2027-03-04T15:05:09 day"}},
        {kind + R"("DelayDateInWeek", "dateInWeek": "Wednesday")", {"2027-03-03T15:00:00 day"}},
        {kind + R"("SpecificDate", "exactDate": "01/04/2027")", {"2027-04-01T15:00:00 day"}},
        {kind + R"("SpecificDate", "exactDate": "01/03/2027")", {}},
        {kind + R"("SpecificDate", "exactDate": "31/02/2028")", {}},
        {kind + R"("SpecificDate", "exactDate": "soon")", {}},
        {repeat + R"("delayTime": 3600)", {"2027-03-03T15:45:00 day", "2027-03-03T16:45:00 day"}},
        {repeat + kind + R"("DelayDateInWeek", "dateInWeek": "Monday")",
         {"2027-03-08T15:00:00 week", "2027-03-15T15:00:00 week"}},
        {R"("notificationType": "Repeat", "repeatTimes": 1, )" + kind + R"("DelayDate", "delayDate": 3)",
         {"2027-03-06T16:00:00 pool"}},
    };

    for (const auto& [item, expected] : cases) {
        NotificationSystem& system = Place(R"("_enableNotify": true, "notifyItems": [{)" + item + "}]");
        system.Init();
        EXPECT_EQ(calendar->reminders, expected) << item;
        // The system must be gone before the next is placed, since a second one does not survive
        // beside the first.
        system.Object().Destroy();
    }
    // Three rows end without a reminder, and the log accounts for them with 2 + 1 lines.
    EXPECT_EQ(Logged("is skipped"), 2);
    EXPECT_EQ(Logged("can't start a notification"), 1);
}

// No remote values are served, so the pool has no texts. The repeated item gives up with one log
// line, not one for each of its three times, and the plain item after it is still scheduled.
TEST_F(NotificationSystemTest, AnEmptyPoolSkipsOnlyTheItemThatDrawsFromIt) {
    Outside::Use(calendar);
    Place(R"("_enableNotify": true, "notifyItems": [
        {"notificationType": "Repeat", "notificationTimeType": "DelayDate", "delayDate": 1, "repeatTimes": 3},
        {"delayTime": 60}])")
        .Init();

    EXPECT_EQ(calendar->reminders.size(), 1U);
    EXPECT_EQ(Logged("no texts to draw from"), 1);
}

// Input without a usable list leaves the pool as it was. In the last row the list is usable: its
// entries replace the old ones, the number 5 is read as the text "5", and reading ends at the
// entry that is no object, so "late" is not taken.
TEST_F(NotificationSystemTest, ABrokenPoolKeepsWhatCouldBeRead) {
    const std::vector<NotifyItemInfo> earlier = {{"old", "text"}};
    const std::vector<std::pair<std::string, std::vector<NotifyItemInfo>>> cases = {
        {"", earlier},
        {"{}", earlier},
        {"{", earlier},
        {"[1]", earlier},
        {R"({"notifications": 3})", earlier},
        {R"({"notifications": [{"title": 5}, 7, {"title": "late"}]})", {{"5", ""}}},
    };

    for (const auto& [json, expected] : cases) {
        // Each case gets a fresh copy because ParseJsonData changes the pool in place.
        std::vector<NotifyItemInfo> pool = earlier;
        NotificationSystem::ParseJsonData(pool, json);
        EXPECT_EQ(pool, expected) << json;
    }
}

TEST_F(NotificationSystemTest, SwitchedOffItStillNotesTheHourAfterTenRealSeconds) {
    Outside::Use(calendar);
    calendar->reminders = {"earlier"};
    // With game time stopped, only a wait in real time can pass, and the checks at 9.9 and 10.1
    // seconds close in on its end. The second slot still reads -1, so just one start was noted.
    Time::SetScale(0);
    Place(R"("notifyItems": [{"delayTime": 60}])");
    const Ref<NotificationSystem> second = Place("");

    RunSeconds(9.9);
    EXPECT_FALSE(second);
    EXPECT_FALSE(Preferences::Has("startup_ago_session_0"));
    RunSeconds(0.2);
    EXPECT_EQ(Preferences::GetInt("startup_ago_session_0"), 15);
    EXPECT_EQ(Preferences::GetInt("startup_ago_session_1"), -1);
    EXPECT_EQ(calendar->reminders, Texts{"earlier"});
}

TEST_F(NotificationSystemTest, TheLocalScheduleOutlastsARestartAndShowsWhatFallsDueOnce) {
    // The broken file must not keep new reminders from being stored.
    Storage::Write("Notifications.json", "[{]");
    NotificationSystem::ScheduleLocalNotification("missed", "", 30);
    NotificationSystem::ScheduleLocalNotification("Title", "Content", 65);
    RunFrames(2);

    Restart();
    // The clock jumps while the game is down. The reminder for 30 seconds is now overdue and must
    // not be shown late, while the one for 65 has about 5 seconds left, so nothing appears after 3
    // seconds and it does after 8.
    host.now = host.now.AddSeconds(60);
    Outside::Notifications();
    RunSeconds(3);
    EXPECT_TRUE(host.notifications.empty());
    RunSeconds(5);
    EXPECT_EQ(host.notifications, (std::vector<HeadlessHost::Notification>{{"Title", "Content"}}));
    // Both entries have left the file, the overdue one as well as the one shown, so neither can
    // come up at a later start.
    EXPECT_EQ(Storage::Read("Notifications.json"), "[]");
}

}  // namespace
}  // namespace hearthline
