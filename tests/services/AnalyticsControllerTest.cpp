/*
 * Checks the way of analytics events and remote values from the outside services to the game.
 * StartAnalytics opens the gate: events sent before it are dropped, and the remote values are
 * fetched, activated and then announced in the course of it. The tests therefore set up served
 * answers, a replaced service or listeners first, start analytics and then read the journal
 * through Events. Others work on HttpRemoteValues, the journal or RemoteConfigEvent directly.
 */
#include "framework/events/SubjectController.h"
#include "platform/canvas/controls/Button.h"
#include "platform/outside/Outside.h"
#include "platform/outside/local/EventJournal.h"
#include "platform/outside/local/HttpRemoteValues.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Storage.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/RemoteConfigController.h"
#include "services/remote/RemoteConfigEvent.h"
#include "services/remote/RemoteConfigHelper.h"
#include "support/ServiceTest.h"

namespace hearthline {
namespace {

using AnalyticsControllerTest = ServiceTest;
using Texts = std::vector<std::string>;

// The server sends this value under the key 11; without a usable answer it is 20.
std::int64_t Gap() {
    return AnalyticsController::GetLongValue(RemoteConfigKey::interstitial_time_gap);
}

TEST_F(AnalyticsControllerTest, EventsBeforeTheGateAreLostAndTheFirstOpenIsSentOnce) {
    AnalyticsController::App().EnableCollection();
    // Collection is already on, yet neither this event nor the next reaches the journal, so what
    // holds them back is the gate, and they are not sent later.
    AnalyticsController::LogEvent("early");
    AnalyticsController::EventLevelUp("campaign_easy", 1);
    StartAnalytics();
    AnalyticsController::LogEvent("late", {{"text", "a"}, {"whole", 7}, {"real", 0.5}});
    EXPECT_EQ(Events(), (Texts{"analytics app_loading", "analytics my_first_open", "attribution LaunchApp",
                               "analytics app_loading", R"(analytics late {"text":"a","whole":7,"real":0.5})"}));
    EXPECT_TRUE(host.requestedUrls.empty());
    EXPECT_TRUE(AnalyticsController::RemoteConfigReady.Value());

    Restart();
    // Only the journal is removed, so Events shows the second run alone. What storage keeps about
    // the first run remains, and my_first_open is not sent again.
    Storage::Remove(EventJournal::kFileName);
    StartAnalytics();
    EXPECT_EQ(Events(), (Texts{"analytics app_loading", "attribution LaunchApp", "analytics app_loading"}));
}

TEST_F(AnalyticsControllerTest, AFailedDependencyCheckSilencesEverythingButKeepsTheDefaults) {
    const auto analytics = std::make_shared<JournalAnalytics>();
    analytics->status = DependencyStatus::UnavailableOther;
    // With collection on, the silence below can only come from the failed dependency check.
    analytics->EnableCollection();
    Outside::Use(analytics);
    StartAnalytics();
    AnalyticsController::LogEvent("play_level");

    EXPECT_EQ(Events(), Texts());
    EXPECT_EQ(Logged("UnavailableOther"), 1);
    EXPECT_EQ(RemoteConfigController::FetchStatus.Value(), ConfigFetchStatus::NotStarted);
    EXPECT_EQ(Gap(), 20);
}

TEST_F(AnalyticsControllerTest, FetchedValuesAreActiveWhenAnnouncedAndAListenerCannotStopTheRest) {
    ServeRemoteValues(R"({"11": 45.9})");
    std::int64_t gapWhenAnnounced = 0;
    // The listener reads the gap at the moment of the announcement, which shows that the values
    // are active by then and not just fetched. 45.9 is cut to 45, not rounded to 46.
    SubjectController::OnRemoteConfigReady().Subscribe([&] {
        gapWhenAnnounced = Gap();
        throw Error("a careless listener");
    });
    // The listener's exception is expected once; the LaunchApp event checked below shows that the
    // start goes on after it.
    expectedExceptions = 1;
    StartAnalytics();

    EXPECT_EQ(gapWhenAnnounced, 45);
    EXPECT_EQ(Events().at(2), "attribution LaunchApp");
}

TEST_F(AnalyticsControllerTest, AnAnswerIsReadOnceAndItsValuesAreKeptUntilActivated) {
    // Enough keys that reading them shows in the parser's count.
    std::string answer = R"({"11": 45)";
    for (int i = 0; i < 20; ++i) answer += fmt::format(R"(, "x{}": {})", i, i);
    ServeRemoteValues(answer + "}");
    HttpRemoteValues remote;
    std::vector<FetchOutcome> outcomes;
    remote.Fetch(TimeSpan(), [&](FetchOutcome outcome) { outcomes.push_back(outcome); });
    RunFrames(3);
    // Fetching alone changes nothing that can be read; the new values count only after Activate.
    EXPECT_EQ(remote.Value("11").text, "");

    // The parser counts its key probes. An unchanged count across Activate means that the answer
    // was parsed during the fetch and is not parsed a second time.
    const std::size_t probes = KeySearchCosts().probes;
    remote.Activate();
    EXPECT_EQ(KeySearchCosts().probes, probes);
    EXPECT_EQ(remote.Value("11").text, "45");

    // A fresh copy of the same answer is neither read again nor activated anew.
    remote.Fetch(TimeSpan::FromDays(1), [&](FetchOutcome outcome) { outcomes.push_back(outcome); });
    RunFrames(3);
    remote.Activate();
    EXPECT_EQ(KeySearchCosts().probes, probes);
    EXPECT_EQ(remote.Value("x19").text, "19");
    EXPECT_EQ(outcomes, std::vector(2, FetchOutcome::Completed));
}

TEST(RemoteValuesTest, NamesPreparedToFallIntoOneBucketAreSpreadOut) {
    // Names that the usual unseeded hash puts into one bucket of a map of that size.
    constexpr std::size_t kNames = 500;
    // Serves only for its bucket count, which is that of a map with room for 500 names.
    RemoteValues sized;
    sized.reserve(kNames);
    std::string answer;
    std::vector<std::string> names;
    for (int i = 0; names.size() < kNames; ++i) {
        std::string name = "k" + std::to_string(i);
        // Keeps the names whose plain hash lands in bucket 0. About one name in bucket_count
        // passes, so the loop tries many more than 500.
        if (std::hash<std::string>()(name) % sized.bucket_count() != 0) continue;
        // The first name opens the object, later ones add a comma, and the closing brace follows
        // in the call to Parse.
        answer += fmt::format(R"({}"{}":1)", answer.empty() ? "{" : ",", name);
        names.push_back(std::move(name));
    }

    const RemoteValues values = HttpRemoteValues::Parse(answer + "}");
    std::size_t fullest = 0;
    for (const std::string& name : names) fullest = std::max(fullest, values.bucket_size(values.bucket(name)));
    // With the plain hash, a map of this size would hold all 500 names in one bucket. The limit of
    // 16 leaves room for chance collisions.
    EXPECT_LE(fullest, 16U);
}

TEST_F(AnalyticsControllerTest, ValuesAreReadAsAnyKindAndOddOnesAsNothing) {
    ServeRemoteValues(
        R"({"10": "7", "11": null, "13": "FALSE", "12": 1, "14": "soon", "19": 1e300, "16": {"a": [1]}})");
    StartAnalytics();

    // Numbers in quotes are read as numbers and "FALSE" as a boolean in spite of its capitals. A
    // null counts as not sent and leaves the default of 20, while a text that is no number gives
    // 0.
    EXPECT_EQ(AnalyticsController::GetLongValue(RemoteConfigKey::start_level_show_interstitial), 7);
    EXPECT_EQ(Gap(), 20);
    EXPECT_FALSE(AnalyticsController::GetBooleanValue(RemoteConfigKey::display_list_view_ads));
    EXPECT_TRUE(AnalyticsController::GetBooleanValue(RemoteConfigKey::show_banner_enable));
    EXPECT_EQ(AnalyticsController::GetLongValue(RemoteConfigKey::level_show_cross_app), 0);
    // 1e300 fits no integer type, so the check asks only for a large positive result, not a
    // wrapped one.
    EXPECT_GT(AnalyticsController::GetLongValue(RemoteConfigKey::game_play_level_pass_to_rate), INT32_MAX);
    EXPECT_EQ(AnalyticsController::GetStringValue(RemoteConfigKey::cross_app_data), R"({"a":[1]})");
    // This key has neither a served value nor a default, so the helper answers -1 and logs it.
    EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::tutorial_enable), -1);
    EXPECT_EQ(Logged("not have default value for <color=red> tutorial_enable"), 1);
}

TEST_F(AnalyticsControllerTest, ALinkKeepsTheAdFlagOnlyWhenAPageReallyOpens) {
    ServeRemoteValues(R"({"100": "https://hearthline.test/privacy", "101": "file:///etc/passwd"})");
    StartAnalytics();
    int resumes = 0;
    SubjectController::OnGameActionEvent().Subscribe(
        [&](GameActionEvent action) { resumes += action == GameActionEvent::Resume; });

    // A map runs in the order of its keys, so the two links that open nothing come first. Nothing
    // in the loop lowers AdsShowed, so after a link that opens they would find the flag already
    // up.
    const std::map<std::string, bool> opens = {
        {"FanPage", false}, {"MoreGame", false}, {"Policy", true}, {"RateUs", true}};
    for (const auto& [link, isOpened] : opens) {
        host.openedUrls.clear();
        Build<Button>(R"({"rect": {}, "components": {"Button": {}, "OpenRemoteSettingURL": {"url": ")" + link +
                      R"("}}})")
            .Click();
        EXPECT_EQ(AdsManager::AdsShowed.Value(), isOpened) << link;
        EXPECT_EQ(host.openedUrls.size(), isOpened ? 1U : 0U) << link;
    }
    EXPECT_EQ(resumes, 1);
}

TEST_F(AnalyticsControllerTest, TheJournalNeverOutgrowsItsCap) {
    const std::string longName(EventJournal::kMostBytes / 4, 'x');
    // Each name fills a quarter of the cap, so no file can hold four of these events, and twelve
    // force the journal to roll over several times. The byte 0xff is never valid in UTF-8, so the
    // journal also has to cope with broken text.
    for (int i = 0; i < 12; ++i) Outside::Attribution().SendEvent(longName + "\xff");
    Outside::EngineEvents().SendEvent("TEST");

    EXPECT_LE(Storage::Size(EventJournal::kFileName), EventJournal::kMostBytes);
    EXPECT_LE(Storage::Size(EventJournal::kEarlierFileName), EventJournal::kMostBytes);
    // The newest event must still come last after the files have rolled over.
    EXPECT_EQ(Events().back(), "engine TEST");
}

TEST(RemoteConfigEventTest, ReadsAndWritesItsTextForm) {
    const RemoteConfigEvent event = RemoteConfigEvent::FromSerialized("2,19000,7");
    // The end is the second field plus the third: 19000 + 7 = 19007.
    EXPECT_EQ(event.EndEpochDate(), 19007);
    EXPECT_EQ(event.ToSerialized(), "2,19000,7");
    EXPECT_THROW(RemoteConfigEvent::FromSerialized("2,19000"), Error);
}

}  // namespace
}  // namespace hearthline
