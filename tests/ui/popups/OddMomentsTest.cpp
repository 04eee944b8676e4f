#include "data/player/PlayerDataController.h"
#include "framework/events/GameActionEvent.h"
#include "platform/canvas/events/PointerRouter.h"
#include "platform/core/Time.h"
#include "support/BoardTest.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

/// Presses the buttons of the HUD at awkward moments, and looks for the way back to a running level.
class OddMomentsTest : public BoardTest, public testing::WithParamInterface<const char*> {
protected:
    void StartLevel(int index = kPlainLevel) {
        Start({Record(kPlayer, -8, -8, 15), Record(kNeutral, 8, -8, 5), Record(kRed, 0, 8, 5)}, {}, index);
        // The gift hides once it has been taken.
        Scenes::Find(GetParam())->SetActive(true);
    }

    /// Presses where the button is, whatever covers it.
    void PressAfter(double seconds) {
        RunSeconds(seconds);
        const Vec2 place = PointerRouter::ScreenCenterOf(*Scenes::Find(GetParam()));
        finger.Stroke(place, place);
    }

    static bool IsPlaying() {
        return GameProbe::IsReady() && !GameProbe::IsPaused() && Time::Scale() == 1 &&
               !ScreenRoot::Instance->IsAnyPopupOrDialogShow();
    }

    /// Takes whichever way on is offered, until the game has run undisturbed for a while.
    bool FindsTheWayOn() {
        constexpr int kLooks = 80;
        constexpr int kCalmLooks = 6;

        for (int look = 0, calm = 0; look < kLooks; ++look) {
            for (const char* button :
                 {"btn_ad_close", "btn_ok", "btn_confirm", "btn_close", "btn_NextGame", "btn_Retry"}) {
                if (finger.TryTap(button)) break;
            }
            RunSeconds(0.25);
            calm = IsPlaying() ? calm + 1 : 0;
            if (calm == kCalmLooks) return true;
        }
        return false;
    }
};

TEST_P(OddMomentsTest, AroundTheEndOfALevel) {
    for (const auto ending : {GameActionEvent::ForceWin, GameActionEvent::ForceLose, GameActionEvent::Retry}) {
        for (const double delay : {0.0, 0.2, 0.45, 0.7, 1.1}) {
            StartLevel();
            Send(ending);
            PressAfter(delay);

            ASSERT_TRUE(FindsTheWayOn()) << EnumName(ending) << " and a press after " << delay;
            const int advance = ending == GameActionEvent::ForceWin ? 1 : 0;
            EXPECT_EQ(BaseView::PlayerData().currentLevel.Value(), kPlainLevel + advance);
        }
    }
}

TEST_P(OddMomentsTest, AroundATutorialMessage) {
    for (const double delay : {0.1, 0.8, 1.2, 1.4, 1.6, 1.9, 2.1}) {
        StartLevel(0);
        PressAfter(delay);
        ASSERT_TRUE(FindsTheWayOn()) << "a press after " << delay;
    }
}

INSTANTIATE_TEST_SUITE_P(Hud, OddMomentsTest, testing::Values("btn_Pause", "btn_show_popup_Setting", "btn_daily_gift"));

}  // namespace
}  // namespace hearthline
