/*
 * Opens popups, dialogs and ad pages over a running battle and checks that the board stands still
 * beneath them and moves again afterwards. A test starts the battle, takes a Picture of the board,
 * lets time run and compares it with a second Picture. Equal pictures mean that play was held,
 * different ones that it goes on. The covers are table rows of open and close functions, so that
 * one loop can put them all through the same steps.
 */
#include "data/player/PlayerDataController.h"
#include "framework/locators/ServiceManager.h"
#include "game/pieces/HumanView.h"
#include "platform/core/Time.h"
#include "platform/outside/local/SampleAdViews.h"
#include "services/ads/AdsManager.h"
#include "support/BoardTest.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PlainPopups.h"
#include "ui/rewards/SubcriptionRewardManagerPopup.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

/// What moves on a board that runs: the houses' counts, the people and how far they have walked.
struct Picture {
    std::vector<int> counts;
    int people = 0;
    double walked = 0;
    int energy = 0;

    // Compares the doubles exactly, so the smallest step of one person makes two pictures differ.
    bool operator==(const Picture&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Picture& picture) {
    out << "counts";
    for (const int count : picture.counts) out << ' ' << count;
    return out << ", " << picture.people << " people at " << picture.walked << ", energy " << picture.energy;
}

/// Opens whatever can cover a level while red and the player both fight for a grey house.
class CoversTest : public BoardTest {
public:
    // A way to cover the level and the way back from it. Where open goes through several popups,
    // close has to leave them in the opposite order: privacy, then settings, then the pause.
    struct Cover {
        const char* name;
        std::function<void(CoversTest&)> open;
        std::function<void(CoversTest&)> close;
        /// How long it may stay; a counted reward goes by itself.
        double seconds = 4;
    };

    void StartBattle() {
        // The order of the records gives the house numbers used below: 0 is the player's, 1 the
        // grey one, 2 red's.
        Start({Record(kPlayer, -8, -8, 15), Record(kNeutral, 8, -8, 5), Record(kRed, 0, 8, 15)});
        // The gift hides once it has been taken.
        Scenes::Find("btn_daily_gift")->SetActive(true);
        Link(0, 1);
        Link(2, 1);
        // Time for people to set out, as the tests need some on the road.
        RunSeconds(2.5);
    }

    static Picture Take() {
        Picture picture;
        for (const Ref<HouseView>& house : Board().Houses) picture.counts.push_back(house->quantity.Value());
        for (const Ref<HumanView>& person : People()) {
            if (!person->Object().IsActive()) continue;
            ++picture.people;
            const Vec3 place = person->GetTransform().Position();
            // A fingerprint of the places rather than a length. The unequal weights keep a step of
            // 1 in x and -1 in z from cancelling: it adds 3 - 1 = 2.
            picture.walked += place.x * 3 + place.z;
        }
        picture.energy = BaseView::PlayerData().energy.Value();
        return picture;
    }

    // Looks at the pause flag, the time scale, the popups and the ad page separately, since a
    // cover may leave one of them behind when it closes.
    static bool IsPlaying() {
        return GameProbe::IsReady() && !GameProbe::IsPaused() && Time::Scale() == 1 &&
               !ScreenRoot::Instance->IsAnyPopupOrDialogShow() && !SampleAdPage::Shown;
    }

    /// Taps a button of the popup or dialog on top, whatever else has a button of that name.
    void TapOnTop(const std::string& path) {
        // The waits before and after let one popup come in and the next change settle, so calls
        // can follow one another directly.
        RunSeconds(0.6);
        const Ref<DialogView> dialog = ScreenRoot::Instance->dialogController->CurrentDialog();
        // A dialog goes before a popup. The path is searched under that object alone, because
        // names such as btn_close occur in several popups.
        const Ref<SceneObject> top = dialog ? Ref<SceneObject>(dialog->Object()) : GameProbe::ShownPopup()->Object();
        const Ref<SceneObject> button = top->Find(path);
        ASSERT_TRUE(button && finger.TryTap(button->GetTransform())) << path;
        RunSeconds(0.6);
    }

    void Tap(const char* name) {
        // A failed ASSERT leaves this function but not the test that called it, which runs on with
        // the tap missing.
        ASSERT_TRUE(finger.TryTap(name)) << name;
        RunSeconds(0.6);
    }

    // Public, because the table's functions get a plain CoversTest&, through which a test's own
    // class could not reach protected members.
    void Wait(double seconds) { RunSeconds(seconds); }
    static ScreenRoot& Root() { return *ScreenRoot::Instance; }
    static AdsManager& Ads() { return *ServiceManager::AdsManager(); }
};

TEST_F(CoversTest, NothingMovesUnderACoverAndPlayGoesOnAsItWasWhenItCloses) {
    const Cover covers[] = {
        {"the pause", [](auto& t) { t.Tap("btn_Pause"); }, [](auto& t) { t.TapOnTop("Panel/btn_Resume"); }},
        {"settings from the gear", [](auto& t) { t.Tap("btn_show_popup_Setting"); },
         [](auto& t) { t.TapOnTop("Panel/btn_close"); }},
        {"privacy from the gear",
         [](auto& t) {
             t.Tap("btn_show_popup_Setting");
             t.TapOnTop("Panel/btn_show_popup_Policy");
         },
         [](auto& t) {
             t.TapOnTop("Panel/btn_ok");
             t.TapOnTop("Panel/btn_close");
         }},
        {"privacy from the pause",
         [](auto& t) {
             t.Tap("btn_Pause");
             t.TapOnTop("Panel/btn_show_popup_Setting");
             t.TapOnTop("Panel/btn_show_popup_Policy");
         },
         [](auto& t) {
             t.TapOnTop("Panel/btn_ok");
             t.TapOnTop("Panel/btn_close");
             t.TapOnTop("Panel/btn_Resume");
         }},
        {"the daily gift", [](auto& t) { t.Tap("btn_daily_gift"); }, [](auto& t) { t.TapOnTop("Panel/btn_ok"); }},
        {"the rating", [](auto&) { Root().ShowPopup(InScreenPopupEnum::RateUs, 0, false); },
         [](auto& t) { t.TapOnTop("Panel/btn_close"); }},
        {"a tutorial message", [](auto&) { Root().ShowPopup<ConfirmPopup>(); },
         [](auto& t) { t.TapOnTop("Panel/btn_confirm"); }},
        {"the daily gems", [](auto&) { Root().ShowPopup<SubcriptionRewardManagerPopup>(1); },
         [](auto& t) { t.TapOnTop("DailyGemReward/btn_close"); }},
        {"a message", [](auto&) { Root().dialogController->ShowMessage("Sure?", [] {}); },
         [](auto& t) { t.TapOnTop("Panel/btn_ok"); }},
        {"a counted reward",
         [](auto&) { Root().dialogController->ShowReward(std::vector{ClaimedProduct(Quantity::Gold, 100)}); },
         [](auto& t) { t.Wait(1); }, 1.5},
        {"an interstitial", [](auto&) { Ads().ShowInterstitial("test", false); },
         [](auto& t) { t.Tap("btn_ad_close"); }},
        {"a video", [](auto&) { Ads().ShowVideoAds([] {}); }, [](auto& t) { t.Tap("btn_ad_close"); }},
        {"the banner's page", [](auto& t) { t.Tap("btn_ad_banner"); }, [](auto& t) { t.Tap("btn_ad_close"); }},
    };

    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.name);
        StartBattle();
        ASSERT_TRUE(IsPlaying());
        // Half a second lets the cover come in before the picture is taken. The counted reward is
        // then watched for 1.5 seconds and has 1.5 more, the wait in its close and the one after
        // it, to go by itself.
        cover.open(*this);
        RunSeconds(0.5);

        const Picture under = Take();
        // With nobody on the road, the comparison below could hold even if play went on.
        ASSERT_GT(under.people, 0);
        RunSeconds(cover.seconds);
        EXPECT_EQ(Take(), under);

        cover.close(*this);
        RunSeconds(0.5);
        EXPECT_TRUE(IsPlaying());
        // The links drawn before the cover must survive it, and the taps on its buttons must not
        // have added others.
        EXPECT_THAT(Links(0), testing::ElementsAre(1));
        EXPECT_THAT(Links(2), testing::ElementsAre(1));
        // The flags may say that the game plays while the board stands still, so movement is
        // checked as well.
        const Picture resumed = Take();
        RunSeconds(1);
        EXPECT_NE(Take(), resumed);
    }
}

TEST_F(CoversTest, APausingPopupStopsPlayAlreadyWhileItIsFirstMadeFromItsTemplate) {
    const Cover firsts[] = {
        {"the rating", [](auto&) { Root().ShowPopup(InScreenPopupEnum::RateUs, 0, false); },
         [](auto&) { Root().CloseAllPopupInstantly(); }},
        {"a tutorial message", [](auto&) { Root().ShowPopup<ConfirmPopup>(); },
         [](auto&) { Root().CloseAllPopupInstantly(); }},
    };

    for (const Cover& first : firsts) {
        SCOPED_TRACE(first.name);
        StartBattle();
        // Taken before the popup is asked for, with no time run in between, so even one frame of
        // play while it loads shows up as a difference. The test above first looks half a second
        // after opening.
        const Picture before = Take();
        ASSERT_GT(before.people, 0);
        first.open(*this);
        RunSeconds(ScreenRoot::kLoadingSeconds + 0.1);
        EXPECT_EQ(Take(), before);
        first.close(*this);
    }
}

TEST_F(CoversTest, PrivacyClosesBackToSettingsAndEachCloseKeepsWhatIsStillOpenInCharge) {
    for (const bool fromPause : {false, true}) {
        SCOPED_TRACE(fromPause ? "from the pause" : "from the gear");
        StartBattle();
        if (fromPause) {
            Tap("btn_Pause");
            TapOnTop("Panel/btn_show_popup_Setting");
        } else {
            Tap("btn_show_popup_Setting");
        }
        TapOnTop("Panel/btn_show_popup_Policy");
        // Taken with privacy on top. Coming from the pause, it must still match after privacy and
        // settings have closed and two more seconds have passed, so neither close may set the game
        // going; btn_Resume does that. Coming from the gear, closing settings is enough.
        const Picture under = Take();

        TapOnTop("Panel/btn_ok");
        EXPECT_TRUE(Shows<SettingPopup>());
        TapOnTop("Panel/btn_close");
        if (fromPause) {
            EXPECT_TRUE(Shows<PausePopup>());
            EXPECT_TRUE(GameProbe::IsPaused());
            Wait(2);
            EXPECT_EQ(Take(), under);
            TapOnTop("Panel/btn_Resume");
        }
        Wait(0.5);
        EXPECT_TRUE(IsPlaying());
    }
}

}  // namespace
}  // namespace hearthline
