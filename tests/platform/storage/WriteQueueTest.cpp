/*
 * Checks that saves are written by a background thread while their results are handed out on the
 * frame thread. Work goes in through Submit, directly or by way of saved files, preferences and
 * player data; the writer runs it, and Deliver or Flush then calls the result callbacks on the
 * thread that calls them. The fixture can block the writer with a work of its own, which lets a
 * test look at the queue before anything reaches the disk. A held writer has to be released before
 * a Flush, which waits for it.
 */
#include "platform/storage/WriteQueue.h"

#include "data/player/DataEvents.h"
#include "data/player/PlayerDataController.h"
#include "framework/events/EventAggregator.h"
#include "framework/helpers/Dates.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SavedFile.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

namespace hearthline {
namespace {

using testing::ElementsAre;

/// A store that writes in the background, whose writer can be kept busy.
class WriteQueueTest : public RuntimeTest {
protected:
    WriteQueueTest() {
        host.files.writesInBackground = true;
        // Notes the thread of each announcement, so that a test can check both how many saves were
        // announced and where.
        PlayerDataController::EventAggregator().GetEvent<PlayerDataChangedEvent>().Subscribe(
            [this] { announcedOn.push_back(std::this_thread::get_id()); });
    }

    // A test that ends early may leave the writer held; it is let go before the base class is
    // taken down.
    ~WriteQueueTest() override { Release(); }

    /// Until `Release`, the writer is stuck as on a disk that takes its time.
    void Hold() {
        // A promise can be fulfilled once, so each hold needs a new one.
        _release = {};
        _isReleased = false;
        // The work has no file name and does not merge, so no later save can take its place and
        // free the writer early. The shared future can be copied, and with it the lambda.
        WriteQueue::Submit("", WriteQueue::Merging::Never, [released = _release.get_future().share()] {
            released.wait();
            return true;
        });
    }

    void Release() {
        // Setting the promise twice would throw, so a second call does nothing. The flag has no
        // lock of its own: a test joins the thread from ReleaseSoon before the destructor calls
        // this again.
        if (!_isReleased) _release.set_value();
        _isReleased = true;
    }

    // A missing file gives an empty text, so that a failed expectation shows it instead of reading
    // a file that is not there.
    std::string Saved(const std::string& name) { return host.files.Size(name) ? host.files.Read(name) : ""; }

    /// Releases the writer from another thread while this one waits for it.
    std::thread ReleaseSoon(std::chrono::milliseconds delay = std::chrono::milliseconds(50)) {
        // The caller has to join this thread before the fixture goes, since it uses the fixture's
        // members.
        return std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            Release();
        });
    }

    std::vector<std::thread::id> announcedOn;

private:
    std::promise<void> _release;
    bool _isReleased = true;
};

TEST_F(WriteQueueTest, FramesGoOnWhileTheDiskIsBusyAndHearOfTheWriteOnTheirOwnThread) {
    PlayerDataController::PlayerData().gold.Set(50);
    Hold();
    PlayerDataController::CheckSave();
    // With the writer held, these frames can come to an end only if none of them waits for the
    // disk.
    RunFrames(3);
    EXPECT_TRUE(announcedOn.empty());
    EXPECT_FALSE(host.files.Size("PlayerData.json"));

    Release();
    WriteQueue::Flush();
    EXPECT_THAT(announcedOn, ElementsAre(std::this_thread::get_id()));
    EXPECT_THAT(Saved("PlayerData.json"), testing::HasSubstr(R"("gold":{"value":50})"));
}

TEST_F(WriteQueueTest, AFailedWriteIsLoggedOnTheFrameThreadUnannouncedAndTriedAgain) {
    PlayerDataController::PlayerData().gold.Set(50);
    PlayerDataController::CheckSave();
    // A first good save, announced once, gives the failure below an old text to preserve and a
    // count to compare with.
    WriteQueue::Flush();

    host.files.failWrites = true;
    PlayerDataController::PlayerData().gold.Set(60);
    PlayerDataController::CheckSave();
    Preferences::SetInt("level", 2);
    // What the writer logs waits for its results.
    EXPECT_EQ(Logged("Cannot write"), 0);
    WriteQueue::Flush();
    // Still the one announcement from the save of 50: the failed save of 60 added none.
    EXPECT_EQ(announcedOn.size(), 1U);
    EXPECT_GE(Logged("Cannot write PlayerData.json"), 1);
    EXPECT_THAT(Saved("PlayerData.json"), testing::HasSubstr(R"("gold":{"value":50})"));
    EXPECT_FALSE(Preferences::Save());

    host.files.failWrites = false;
    // The gold has not changed since the failure, so this save happens only if the failed one left
    // the data marked as unsaved.
    PlayerDataController::CheckSave();
    WriteQueue::Flush();
    EXPECT_EQ(announcedOn.size(), 2U);
    EXPECT_THAT(Saved("PlayerData.json"), testing::HasSubstr(R"("gold":{"value":60})"));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(Saved("Preferences.json"), testing::HasSubstr(R"("level":2)"));
}

TEST_F(WriteQueueTest, WaitingTextsKeepTheirOrderAndTheLastForAFileWins) {
    const SavedFile file("Record.json");
    std::vector<std::pair<std::string, bool>> told;
    // The callbacks keep a reference to told, which therefore has to outlive the Flush that runs
    // them. Each has its own copy of the text.
    const auto tell = [&](std::string text) {
        return [&told, text](bool written) { told.emplace_back(text, written); };
    };

    Hold();
    file.Save("1", tell("1"));
    file.Save("2", tell("2"));
    // A new period: the texts before it must never come back as its good copy.
    file.Replace("3", tell("3"));
    file.Save("4", tell("4"));
    file.Save("5", tell("5"));
    Release();
    WriteQueue::Flush();

    // While the writer is held, 2 takes the place of 1 and 5 that of 4, but neither merge crosses
    // the Replace between them. So 2, 3 and 5 are written in turn, and 5 leaves 3 as the good
    // copy.
    EXPECT_EQ(Saved("Record.json"), "5");
    EXPECT_EQ(Saved("Record.json.bak"), "3");
    using Told = std::pair<std::string, bool>;
    // The callbacks of 1 and 4 are dropped along with their texts: they hear neither success nor
    // failure.
    EXPECT_THAT(told, ElementsAre(Told{"2", true}, Told{"3", true}, Told{"5", true}));
}

TEST_F(WriteQueueTest, AfterAQuitTheRuntimesEndCompletesTheWritesAndThoseThatTheirResultsLeadTo) {
    // Yesterday's daily file: today's takes its place, and only then is its day marked.
    const int today = QuorlExtensions::GetEpochDate();
    // Yesterday's date as the marker makes the stored record count as an old one, so that asking
    // for the daily data starts a replacement.
    Preferences::SetInt(ReactivePlayerDailyData::kMarkerKey, today - 1);
    WriteQueue::Flush();
    host.files.Write(ReactivePlayerDailyData::kFileName, R"({"dailyGiftChecked":true})");
    Hold();
    PlayerDataController::PlayerDailyData();
    Preferences::SetInt("level", 7);
    // The disk is still busy when the quit is over.
    std::thread releaser = ReleaseSoon(4 * WriteQueue::kLongestWait);
    runtime->Quit();
    // The marker is saved only as a result of the daily file's write. Ending the runtime must
    // therefore hand out results, and then finish the writes which those submit, until nothing is
    // left.
    runtime.reset();
    releaser.join();
    EXPECT_THAT(Saved("Preferences.json"), testing::HasSubstr(fmt::format(R"("LastEpochDate":{})", today)));
    EXPECT_THAT(Saved("Preferences.json"), testing::HasSubstr(R"("level":7)"));
    EXPECT_THAT(Saved(ReactivePlayerDailyData::kFileName), testing::HasSubstr(R"("dailyGiftChecked":false)"));
}

TEST_F(WriteQueueTest, LosingTheFocusLeavesTheWritesOfAQuickDiskDoneAndAnnounced) {
    PlayerDataController::PlayerData().gold.Set(50);
    PlayerDataController::CheckSave();
    // A phone may end the game at any moment from here on.
    runtime->SetFocus(false);
    EXPECT_THAT(Saved(ReactivePlayerData::kFileName), testing::HasSubstr(R"("gold":{"value":50})"));
    EXPECT_EQ(announcedOn.size(), 1U);
}

TEST_F(WriteQueueTest, AFileWithQueuedWritesReadsAsTheNewestOfThemWithoutWaitingForTheDisk) {
    const SavedFile file("Record.json");
    Hold();
    file.Save("1");
    file.Replace("2");
    file.Save("3");
    // The writer stays held meanwhile, so a read that waited for it would never come back.
    EXPECT_TRUE(file.HasAnyText());
    std::string loaded;
    // Starts as true, so that the check below fails if the callback never runs.
    bool wasOnDisk = true;
    EXPECT_TRUE(file.Load([&](const std::string& text) {
        loaded = text;
        wasOnDisk = host.files.Size("Record.json").has_value();
    }));
    EXPECT_EQ(loaded, "3");
    EXPECT_FALSE(wasOnDisk);

    Release();
    WriteQueue::Flush();
    EXPECT_TRUE(file.Load([&](const std::string& text) { loaded = text; }));
    EXPECT_EQ(loaded, "3");
    // The Replace made 2 the start of a new period, and saving 3 after it kept 2 as the good copy.
    EXPECT_EQ(Saved("Record.json.bak"), "2");
}

TEST_F(WriteQueueTest, TheWritersOwnWorkThatWaitsForTheQueueFailsInsteadOfHanging) {
    std::vector<bool> told;
    const auto tell = [&told](bool written) { told.push_back(written); };
    // A work that waits for its own file would wait for itself for ever. It returns true after the
    // wait, so the false that is told can come only from the wait being refused.
    WriteQueue::Submit(
        "Record.json", WriteQueue::Merging::Never,
        [] {
            WriteQueue::WaitFor("Record.json");
            return true;
        },
        tell);
    // The same for a Flush, which waits for the whole queue and so for the work that calls it.
    WriteQueue::Submit(
        "", WriteQueue::Merging::Never,
        [] {
            WriteQueue::Flush();
            return true;
        },
        tell);
    WriteQueue::Flush();
    EXPECT_THAT(told, ElementsAre(false, false));
    EXPECT_EQ(Logged("The writer cannot wait for its own work"), 2);
}

TEST_F(WriteQueueTest, ADailySaveStillQueuedAtMidnightIsNeverTakenForTheNewDays) {
    PlayerDataController::PlayerDailyData();
    WriteQueue::Flush();
    Hold();
    PlayerDataController::PlayerDailyData().dailyGiftChecked = true;
    PlayerDataController::CheckSave();

    host.now = host.now.AddDays(1);
    // The release comes from another thread, so that OnNewDay is free to wait for the held save.
    std::thread releaser = ReleaseSoon();
    PlayerDataController::OnNewDay();
    releaser.join();
    WriteQueue::Flush();

    // Killed before the new day's record is saved.
    Restart();
    // The queued save said true for the day before. Had it been taken for the new day's record,
    // the restart would load that true.
    EXPECT_FALSE(PlayerDataController::PlayerDailyData().dailyGiftChecked);
}

/// How long the frame thread was held by a call.
double SecondsIn(const std::function<void()>& call) {
    // A steady clock is used because it does not jump when the system's time is set.
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(WriteQueueTest, OnASlowDiskTheFrameIsHeldOnlyBrieflyByLosingTheFocusByMidnightAndByQuitting) {
    constexpr double kSync = 2;
    PlayerDataController::PlayerDailyData();
    WriteQueue::Flush();
    // Slowed only after the first daily record is on disk, so that its write does not count in the
    // times below.
    host.files.syncSeconds = kSync;

    PlayerDataController::PlayerData().gold.Set(50);
    PlayerDataController::CheckSave();
    const double focus = SecondsIn([&] { runtime->SetFocus(false); });
    runtime->SetFocus(true);

    PlayerDataController::PlayerDailyData().dailyGiftChecked = true;
    PlayerDataController::CheckSave();
    host.now = host.now.AddDays(1);
    const double midnight = SecondsIn(PlayerDataController::OnNewDay);
    const double quitting = SecondsIn([&] { runtime->Quit(); });
    // Far below a single sync, so that only a wait for the disk can pass it.
    for (const auto& [what, seconds] : {std::pair{"focus", focus}, {"midnight", midnight}, {"quitting", quitting}}) {
        // The limit is 1 second where a single sync takes 2, which leaves room for a slow machine.
        EXPECT_LT(seconds, kSync / 2) << what;
    }

    // The writer went on meanwhile.
    host.files.syncSeconds = 0;
    WriteQueue::Flush();
    EXPECT_THAT(Saved(ReactivePlayerData::kFileName), testing::HasSubstr(R"("gold":{"value":50})"));
    // The true that was saved before midnight must have given way to the new day's record.
    EXPECT_THAT(Saved(ReactivePlayerDailyData::kFileName), testing::HasSubstr(R"("dailyGiftChecked":false)"));
}

TEST_F(WriteQueueTest, EveryResultComesBackWhileTheWriterGoesOnFinishingMore) {
    // Enough that the frame thread takes the results many times while the writer adds to them.
    constexpr int kWorks = 200'000;
    // A plain counter is enough, as the callbacks run on this thread, inside Deliver and Flush.
    int told = 0;
    for (int work = 0; work < kWorks; ++work) {
        WriteQueue::Submit(
            "", WriteQueue::Merging::Never, [] { return true; }, [&told](bool) { ++told; });
        // Results are taken 3125 times in the loop, while the writer may be adding more. One that
        // is lost or told twice would show in the final count.
        if (work % 64 == 0) WriteQueue::Deliver();
    }
    WriteQueue::Flush();
    EXPECT_EQ(told, kWorks);
}

}  // namespace
}  // namespace hearthline
