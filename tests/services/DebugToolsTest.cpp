/*
 * Operates the on-screen developer tools through their own buttons and reads the results from the
 * labels. The fixture starts analytics before it builds the tools. The tools begin hidden, so most
 * tests call Reveal first and then open the panel they need. Tap and Shown are the common means:
 * one presses a button by name and lets frames pass, the other finds a label by part of its text.
 */
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Time.h"
#include "services/debug/FileManager.h"
#include "services/debug/OnScreenDebugLog.h"
#include "services/debug/RemoteConfigDisplayPanel.h"
#include "support/ServiceTest.h"

namespace hearthline {
namespace {

class DebugToolsTest : public ServiceTest {
protected:
    DebugToolsTest() {
        StartAnalytics();
        Scenes::Build(R"({"template": "Templates/Debug/Tools"})");
        RunFrames();
    }

    void Tap(std::string_view name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Inactive objects are skipped, so a test can press only what is really on the screen.
            Scenes::Find(name, Inactive::Skip)->GetComponent<Button>()->Click();
            RunFrames(2);
        }
    }

    /// The first label on the screen that contains the text.
    static Ref<Label> Shown(std::string_view text) {
        for (const Ref<Label>& label : Scenes::FindComponents<Label>()) {
            if (label->text.find(text) != std::string::npos) return label;
        }
        // An empty reference counts as false, so the tests can use the result as a plain yes or
        // no.
        return nullptr;
    }

    void Reveal() { Tap("btn_debug", 10); }
};

TEST_F(DebugToolsTest, OnlyTenTapsWithoutAPauseRevealTheTools) {
    Tap("btn_debug", 9);
    // The pause makes the count start over: 9 and 9 taps are 18 in all but reveal nothing, and the
    // next one is the tenth in a row.
    RunSeconds(1.1);
    Tap("btn_debug", 9);
    EXPECT_FALSE(Shown("fps)"));

    Tap("btn_debug");
    RunSeconds(2);
    // A frame at 60 fps lasts 1000 / 60 = 16.7 ms.
    EXPECT_TRUE(Shown("16.7 ms (60 fps)"));
    Tap("btn_debug_hide");
    EXPECT_FALSE(Shown("fps)"));
}

TEST_F(DebugToolsTest, ThePaceButtonsKeepTheTimeScaleBetweenOneAndFive) {
    Reveal();
    Tap("btn_faster", 6);
    EXPECT_EQ(Time::Scale(), 5);
    Tap("btn_slower", 6);
    EXPECT_EQ(Time::Scale(), 1);

    Tap("btn_fps_30");
    Tap("btn_vsync_0");
    EXPECT_TRUE(Shown("targetFrameRate:30 - vSyncCount:0"));
}

TEST_F(DebugToolsTest, TheLogShowsTheNewestTwentyOneMessagesNewestFirst) {
    Reveal();
    // One message more than the log keeps: with 22 written, <1> falls out and <2> is the oldest
    // left, at the end.
    for (int i = 1; i <= 22; ++i) UIDebugLog::Log(fmt::format("<{}>", i));

    const std::string& text = UIDebugLog::Instance->Text->text;
    EXPECT_TRUE(text.starts_with("<22>\n\n<21>"));
    EXPECT_TRUE(text.ends_with("<2>\n"));
}

TEST_F(DebugToolsTest, TheConsoleOpensAtTheEleventhTapAndAnswersItsButtons) {
    const auto press = [this](std::string_view caption) {
        // The caption is a label on a child of the button, so the click goes to its parent.
        Shown(caption)->Object().Parent()->GetComponent<Button>()->Click();
        RunFrames(2);
    };
    Reveal();
    Tap("btn_debug_console", 10);
    // The long pause discards the first ten taps, so after ten more the console is still closed.
    RunSeconds(15);
    Tap("btn_debug_console", 10);
    // The console does not exist yet, so this message ends as a complaint in the ordinary log. The
    // next tap is the eleventh in a row and opens it.
    OnScreenDebugLog::Log("too early");
    EXPECT_EQ(Logged("Please set a Instance"), 1);

    Tap("btn_debug_console");
    Tap("btn_debug_remote");
    OnScreenDebugLog::Log("a message");
    RunFrames();
    EXPECT_TRUE(Shown("a message"));
    press("Clear");
    EXPECT_FALSE(Shown("a message"));
    press("Close");
    EXPECT_FALSE(Shown("Refresh Banner"));
}

TEST_F(DebugToolsTest, TheInspectorPagesThroughTheKeysAndSurvivesHavingNone) {
    Reveal();
    Tap("btn_debug_remote");
    RemoteConfigDisplayPanel& panel = *Scenes::FindComponent<RemoteConfigDisplayPanel>();
    EXPECT_EQ(panel.Status->text, "Available/Fetched");

    Tap("btn_remote_previous");
    Tap("btn_remote_next", 3);
    EXPECT_EQ(panel.RemoteConfigValue->text, "20");

    const std::size_t eventsBefore = Events().size();
    Tap("btn_remote_fetch");
    // A fetch by hand sends two events of its own.
    EXPECT_EQ(Events().size(), eventsBefore + 2);

    // Emptied directly to reach the state without keys, in which showing a value must leave the
    // text blank.
    panel.values.clear();
    Tap("btn_remote_show");
    EXPECT_EQ(panel.RemoteConfigValue->text, "");
}

TEST_F(DebugToolsTest, TheProfilerListsItsCountersInOrderAndReadsThem) {
    Reveal();
    Tap("btn_debug_profiler");
    EXPECT_TRUE(Shown("System Memory: "));
    // The label alone proves little; a reading of zero would mean that the counter delivers
    // nothing.
    EXPECT_FALSE(Shown("System Memory: 0 MB"));

    std::string stats;
    EXPECT_TRUE(FileManager::LoadFromFile("AvailableStats.txt", stats));
    EXPECT_TRUE(stats.starts_with("Available stats:\nInternal\t\t - Main Thread\t\t - Nanoseconds\nMemory\t\t - GC"));
    EXPECT_FALSE(FileManager::LoadFromFile("Missing.txt", stats));
    // The string still held the list from the first load, so a failed load clears its output and
    // does not leave old text behind.
    EXPECT_EQ(stats, "");
}

}  // namespace
}  // namespace hearthline
