/*
 * Runs the start of the program and checks what the kernel does afterwards: saving records,
 * starting a new day and asking a time service for the date. A SceneLoader or the intro brings the
 * kernel up, and it goes on working after its scene is unloaded. Restart begins a new run over the
 * same storage, so values read after it are those that were really saved. Time moves by stepping
 * frames or by setting host.now.
 */
#include "data/player/PlayerDataController.h"
#include "framework/helpers/Dates.h"
#include "framework/helpers/Web.h"
#include "framework/kernel/BaseKernel.h"
#include "framework/kernel/IntroSceneLoader.h"
#include "framework/kernel/RxKernel.h"
#include "framework/timing/DateTimeChecker.h"
#include "platform/core/Time.h"
#include "platform/storage/Storage.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

/// The shipped intro and kernel scenes, without services and with an empty menu.
class KernelTest : public RuntimeTest {
protected:
    // Both assets must be in place before a test loads a scene. The empty object list keeps the
    // menu from adding behaviour of its own.
    KernelTest() {
        host.assets["Templates/Services/Services.json"] = R"({"name": "Services"})";
        host.assets["Scenes/Menu.json"] = R"({"objects": []})";
    }

    void LoadKernel() {
        Make<SceneLoader>();
        // The load is spread over frames; after these five the kernel is expected to be running
        // and its scene gone.
        RunFrames(5);
    }

    void LoadKernelWithTimeService(const std::string& url) {
        // The settings are written before Restart so that the new run starts with this address.
        Storage::Write("Settings.json", R"({"timeScriptUrl": ")" + url + R"("})");
        Restart();
        LoadKernel();
    }

    static IntroSceneLoader& LoadIntro() {
        Scenes::Load("Intro");
        return *Scenes::FindComponent<IntroSceneLoader>();
    }

    static ReactiveProperty<int>& Gold() { return PlayerDataController::PlayerData().gold; }
};

TEST_F(KernelTest, TwoLoadersLoadOneKernelThatOutlivesItsScene) {
    // This loader and the one made in LoadKernel both ask for the kernel, yet success may be
    // logged once only.
    Make<SceneLoader>();
    LoadKernel();

    EXPECT_EQ(Logged("Load KernelScene Success"), 1);
    EXPECT_FALSE(Scenes::IsLoaded("Kernel"));
    EXPECT_TRUE(BaseKernel::Instance);
    EXPECT_TRUE(BaseView::Kernel().pause.Value());
    // Without a configured time service address, starting up must not touch the web.
    EXPECT_TRUE(host.requestedUrls.empty());
}

TEST_F(KernelTest, TheIntroLoadsTheKernelPastAFifthOfItsBarAndTheMenuWhenItIsFull) {
    const IntroSceneLoader& intro = LoadIntro();
    float progressAtKernel = 0;
    // Captures the bar at the moment the kernel is loaded. The bar takes about 2 seconds, so a
    // frame of 1/60 second adds about 0.008, and the tolerance below covers little more than one
    // frame past 0.2.
    SceneLoader::SubjectKernelLoaded.Subscribe([&] { progressAtKernel = intro.progress.Value(); });

    // The limit of 300 frames, 5 seconds, ends the loop should the menu never load.
    for (int frame = 0; frame < 300 && !Scenes::IsLoaded("Menu"); ++frame) RunFrames();
    EXPECT_NEAR(progressAtKernel, 0.21, 0.011);
    EXPECT_EQ(intro.progress.Value(), 1);
    EXPECT_NEAR(Time::Now(), 2, 0.1);
    EXPECT_TRUE(PlayerDataController::SessionData().introSceneFirst);
}

TEST_F(KernelTest, TheIntroLoadsBothScenesWhenItsTimeIsUsedUpEarly) {
    for (const float loadingTime : {0.0F, 0.05F}) {
        Restart();
        IntroSceneLoader& intro = LoadIntro();
        // Set before the first step, so that the bar runs on this time from the beginning. A time
        // of 0 must not upset the progress calculation.
        intro.loadingTime = loadingTime;

        // Each step is far longer than the loading time, so the bar can pass the kernel's mark and
        // its end at once. Both scenes must be loaded even so.
        for (int frame = 0; frame < 30 && !Scenes::IsLoaded("Menu"); ++frame) runtime->Step(2);
        EXPECT_TRUE(RxKernel::Instance) << loadingTime;
        EXPECT_TRUE(Scenes::IsLoaded("Menu")) << loadingTime;
        EXPECT_EQ(intro.progress.Value(), 1);
    }
}

TEST_F(KernelTest, TheRecordsAreSavedByTheTickOnLosingFocusAndOnQuitting) {
    struct Case {
        const char* name;
        std::function<void()> happen;
        bool isSaved;
    };
    const auto resume = [this] {
        // The save tick follows scaled time: 4 seconds at scale 0 save nothing, while 3 seconds at
        // normal speed are enough.
        Time::SetScale(1);
        RunSeconds(3);
    };
    int gold = 1000;
    for (const Case& event :
         {Case{"paused", [this] { RunSeconds(4); }, false}, Case{"tick", resume, true},
          Case{"focus", [this] { runtime->SetFocus(false); }, true}, Case{"quit", [this] { runtime->Quit(); }, true}}) {
        LoadKernel();
        // Time is stopped before the gold changes, so no tick can save it ahead of the event under
        // test. Each case uses a new amount, so one saved by an earlier case can't pass for it.
        Time::SetScale(0);
        Gold().Set(++gold);
        event.happen();

        Restart();
        EXPECT_EQ(Gold().Value() == gold, event.isSaved) << event.name;
    }
}

TEST_F(KernelTest, ANewDayBeginsAtMidnightAndOnComingBackOnAnotherDay) {
    // Looks the flag up anew at each use, so no reference is held across a change of day.
    const auto isGiftTaken = []() -> bool& { return PlayerDataController::PlayerDailyData().dailyGiftChecked; };
    // Ten seconds before midnight: 9 seconds of running stay within the old day, and 2 more cross
    // into the new one.
    host.now = DateTime(2027, 12, 31, 23, 59, 50);
    LoadKernel();

    isGiftTaken() = true;
    RunSeconds(9);
    EXPECT_TRUE(isGiftTaken());
    RunSeconds(2);
    EXPECT_FALSE(isGiftTaken());

    isGiftTaken() = true;
    // Away for 0 days the flag must survive the return of focus; away for 1 day it must be
    // cleared, without midnight passing in a running frame.
    for (const int daysAway : {0, 1}) {
        runtime->SetFocus(false);
        host.now = host.now.AddDays(daysAway);
        runtime->SetFocus(true);
        EXPECT_EQ(isGiftTaken(), daysAway == 0);
    }
}

TEST_F(KernelTest, StoresTheTimeServicesDateAndKeepsItWhenALaterAnswerIsUseless) {
    LoopbackServer server;
    server.Serve("/date", "Fri, 05 Feb 2027 10:00:00 GMT");
    server.Serve("/nonsense", "<html>");

    for (const char* path : {"/date", "/nonsense", "/missing"}) {
        LoadKernelWithTimeService(server.Url(path));
        // 5 February is day 31 + 5 = 36 of 2027. The two later runs get no usable date, so they
        // must still show the one stored by the first.
        EXPECT_EQ(PlayerDataController::LastLoggedEpochDate(), 2027036) << path;
    }
    // The log spans the restarts, so 1 means that only the first answer was taken as a date.
    EXPECT_EQ(Logged("Epoch Server Time:"), 1);
    EXPECT_EQ(Logged("404"), 2);
}

TEST_F(KernelTest, AWebTextIsPassedOnAndSoIsItsError) {
    host.answers["http://localhost/good"] = DownloadResult{"hello"};
    host.answers["http://localhost/bad"] = DownloadResult{"", "refused"};
    std::string heard;
    for (const char* url : {"http://localhost/good", "http://localhost/bad"}) {
        QuorlExtensions::GetWWW(url).Subscribe([&](const std::string& text) { heard += text; },
                                               [&](const std::exception_ptr&) { heard += " error"; });
        // Lets each answer arrive before the next request, which fixes the order of the text in
        // heard.
        RunFrames(2);
    }
    EXPECT_EQ(heard, "hello error");
    EXPECT_EQ(Logged("cannot read from :http://localhost/bad"), 1);
}

TEST_F(KernelTest, ADayCheckerKeepsItsStartDayThroughLaterChecks) {
    const DateTimeChecker checker("visit");
    for (int day = 0; day < 3; ++day) {
        EXPECT_TRUE(checker.IsUnChecked());
        checker.Check();
        // Called every day, but only the first call may set the start. If later calls replaced it,
        // the distance would be 0 each day instead of 0, 1, 2.
        checker.SetCurrentAsStartDate();
        EXPECT_FALSE(checker.IsUnChecked());
        EXPECT_EQ(checker.DaysFromStartDate(), day);
        host.now = host.now.AddDays(1);
    }
}

}  // namespace
}  // namespace hearthline
