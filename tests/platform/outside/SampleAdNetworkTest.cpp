/*
 * Runs the sample ads against a live runtime and compares one text that records, in order, what
 * the ad reports and what the game's components hear. Loading attaches the notes and waits for the
 * load, tests show and close the ad, and Heard hands out the text. While an ad's page is open the
 * game is paused and without focus, and both end when the page goes.
 */
#include "platform/canvas/controls/Button.h"
#include "platform/core/Time.h"
#include "platform/outside/local/SampleAdNetwork.h"
#include "platform/outside/local/SampleAdViews.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

/// Notes what the game hears, in one text with what the ad reports.
class Witness : public Component {
public:
    std::string heard;
    int updates = 0;

    void OnFocus(bool hasFocus) override { heard += hasFocus ? "focus " : "blur "; }
    void OnApplicationPause(bool isPaused) override { heard += isPaused ? "pause " : "resume "; }

private:
    void Update() override { ++updates; }
};

class SampleAdNetworkTest : public RuntimeTest {
protected:
    template <class Kind>
    std::unique_ptr<Kind> Loading(std::unique_ptr<Kind> ad) {
        const auto note = [this](const char* event) {
            // Takes and ignores whatever arguments an event has, so one note fits them all.
            return [this, event](const auto&...) { witness.heard += event; };
        };
        // The notes are assigned by position and must follow the order of the fields in events.
        ad->events = {note("loaded "), note("unloadable "), note("opening "), note("unshowable "),
                      note("closed "), note("earned "),     note("paid ")};
        ad->Load();
        // Loading never finishes inside the call; the result, good or bad, comes during the second
        // that follows.
        EXPECT_FALSE(ad->IsLoaded());
        RunSeconds(1);
        return ad;
    }

    void Close() {
        // Needs an open page, since Shown is used without a check.
        SampleAdPage::Shown->closeButton->Click();
        RunFrames();
    }

    // Empties the record, so each expectation covers only what happened since the last one.
    std::string Heard() { return std::exchange(witness.heard, ""); }

    SampleAdNetwork network;
    Witness& witness = Make<Witness>();
};

TEST_F(SampleAdNetworkTest, AVideoStopsTheGameAndEarnsItsRewardAfterFiveSeconds) {
    const auto video = Loading(network.CreateRewarded("unit"));
    video->Show();
    RunFrames();
    // Taken once the page is open; from here neither updates nor game time may move.
    const int updates = witness.updates;
    const double gameTime = Time::Now();

    // Just short of the five seconds, so the reward must still be missing.
    RunSeconds(4.9);
    EXPECT_EQ(Heard(), "loaded opening pause blur paid ");
    // The game has already lost the focus to the ad, so these two changes must not reach it. The
    // next record shows neither.
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    RunSeconds(1);
    EXPECT_EQ(witness.updates, updates);
    EXPECT_EQ(Time::Now(), gameTime);

    Close();
    EXPECT_EQ(Heard(), "earned closed resume focus ");
    RunFrames();
    EXPECT_GT(witness.updates, updates);
}

TEST_F(SampleAdNetworkTest, AVideoClosedEarlyEarnsNothingAndCannotBeShownAgain) {
    const auto video = Loading(network.CreateRewarded("unit"));
    video->Show();
    RunSeconds(4);
    Close();
    video->Show();
    RunSeconds(2);
    // Closing after four seconds brings no "earned", and the ad is used up, so the second Show
    // fails.
    EXPECT_EQ(Heard(), "loaded opening pause blur paid closed resume focus unshowable ");
}

TEST_F(SampleAdNetworkTest, LoadsAndShowsCanBeMadeToFail) {
    network.failingLoads = {AdKind::Rewarded};
    // Loads and shows fail independently for each kind: the interstitial still loads, and only its
    // showing fails.
    network.failingShows = {AdKind::Interstitial};
    Loading(network.CreateRewarded("unit"));
    Loading(network.CreateBanner("", {}));

    const auto interstitial = Loading(network.CreateInterstitial("unit"));
    interstitial->Show();
    RunFrames(2);
    EXPECT_EQ(Heard(), "unloadable unloadable loaded unshowable ");
}

TEST_F(SampleAdNetworkTest, ABannerFollowsTheScreenAndTakesItsPageAlongWhenDestroyed) {
    // Counted before the banner exists, to compare with what remains at the end.
    const int objects = Scenes::ObjectCount();
    auto banner = Loading(network.CreateBanner("unit", network.AdaptiveBannerSize()));
    const int height = banner->HeightInPixels();
    // The banner notices the new size during the next frame and keeps its share of the screen.
    host.screenSize *= 2;
    RunFrames();
    EXPECT_EQ(banner->HeightInPixels(), 2 * height);

    Scenes::FindComponent<SampleBannerView>()->button->Click();
    RunFrames();
    banner.reset();
    RunFrames();
    // Destroying the banner while its page is open gives the game back its focus without a
    // "closed".
    EXPECT_EQ(Heard(), "loaded loaded opening pause blur resume focus ");
    EXPECT_EQ(Scenes::ObjectCount(), objects);
}

}  // namespace
}  // namespace hearthline
