/*
 * Shows popups directly on a loaded ScreenRoot, with no level played, and checks what closing them
 * sets off: the game actions sent, the time scale and the callback of a confirmation. Most checks
 * go through one helper, which closes the current popup and hands over the actions collected so
 * far.
 */
#include "framework/kernel/GameKernel.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Time.h"
#include "support/UiTest.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/GameOverPopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PopupMessage.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/WinPopup.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GamePopupsTest : public UiTest {
protected:
    /// Lets the popup come in, closes it, and gives the game actions that followed.
    std::vector<GameActionEvent> ActionsOnClosing(std::function<void()> sequel = nullptr) {
        RunSeconds(kSettled);
        root.popupManager->CloseCurrentPopup(std::move(sequel));
        RunSeconds(kSettled);
        // Empties the list as it is read, so actions from one popup don't count towards the next.
        return std::exchange(actions, {});
    }

    ScreenRoot& root = LoadRoot();
};

TEST_F(GamePopupsTest, APopupThatHoldsUpTheGameSetsItGoingWhenItIsSimplyClosed) {
    root.ShowPopup<WinPopup>();
    EXPECT_THAT(ActionsOnClosing(), ElementsAre(GameActionEvent::NextGame));
    root.ShowPopup<GameOverPopup>();
    EXPECT_THAT(ActionsOnClosing(), ElementsAre(GameActionEvent::Retry));

    // The pause is set by hand because closing PausePopup sends Resume only for a game that is
    // paused; the next test shows it sending nothing otherwise.
    BaseView::Kernel().pause.Set(true);
    Time::SetScale(0);
    root.ShowPopup<PausePopup>();
    EXPECT_THAT(ActionsOnClosing(), ElementsAre(GameActionEvent::Resume));
}

TEST_F(GamePopupsTest, NoActionIsAddedWhenTheGameHasMovedOnAlready) {
    root.ShowPopup<WinPopup>();
    // An empty sequel is enough to hold back NextGame: what counts is that one was given, not what
    // it does.
    EXPECT_THAT(ActionsOnClosing([] {}), IsEmpty());
    root.ShowPopup<PausePopup>();
    EXPECT_THAT(ActionsOnClosing(), IsEmpty());

    root.ShowPopup<WinPopup>();
    // The second close comes before any time has run for the first, and the pair must still send
    // nothing.
    root.CloseCurrentPopup();
    root.CloseAllPopupInstantly();
    RunSeconds(kSettled);
    EXPECT_THAT(actions, IsEmpty());
}

TEST_F(GamePopupsTest, BetweenLevelsTheRatingPopupKeepsItsRetryButtonAndEveryExitStartsTheLevel) {
    for (const char* show : {"first show", "later show"}) {
        SCOPED_TRACE(show);
        root.ShowPopup<RateUsPopup>()->SetCloseAsRetry();
        RunSeconds(kSettled);
        EXPECT_TRUE(IsShown("btn_Retry"));
        EXPECT_THAT(ActionsOnClosing(), ElementsAre(GameActionEvent::Retry));
    }

    // SetCloseAsRetry holds for one show. Without a new call, the button is gone and closing sends
    // no action.
    root.ShowPopup<RateUsPopup>();
    EXPECT_FALSE(IsShown("btn_Retry"));
    EXPECT_THAT(ActionsOnClosing(), IsEmpty());
}

TEST_F(GamePopupsTest, AConfirmationRestartsTimeAndRunsItsActionOnce) {
    int confirmations = 0;
    // Set for the first show alone. The second round confirms again and the count stays at 1, so
    // an action does not carry over to a later show.
    root.ShowPopup<ConfirmPopup>()->SetAction([&] { ++confirmations; });

    for (int show = 0; show < 2; ++show) {
        RunSeconds(kSettled);
        EXPECT_EQ(Time::Scale(), 0);
        Tap("btn_confirm");
        EXPECT_EQ(Time::Scale(), 1);
        RunSeconds(kSettled);
        EXPECT_EQ(confirmations, 1);
        root.ShowPopup<ConfirmPopup>();
    }
}

TEST_F(GamePopupsTest, AMessageThatIsClosedByOtherMeansCountsAsConfirmed) {
    bool isConfirmed = false;
    root.ShowPopup<ConfirmPopup>()->SetAction([&] { isConfirmed = true; });
    // Used just to close the popup without its button; the returned actions don't matter here.
    ActionsOnClosing();

    EXPECT_TRUE(isConfirmed);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GamePopupsTest, AToastDropsMessagesUntilItHasGone) {
    PopupMessage& toast = *root.popupMessage;
    toast.ShowMessage("first");
    // The first toast is still up at 0.8 seconds, so "second" is dropped; 4 seconds later it has
    // gone and "third" is taken.
    RunSeconds(0.8);
    toast.ShowMessage("second");
    EXPECT_EQ(toast.Text->text, "first");

    RunSeconds(4);
    toast.ShowMessage("third");
    EXPECT_EQ(toast.Text->text, "third");
}

}  // namespace
}  // namespace hearthline
