/*
 * Plays the dialogs on the game's real interface: a test opens one through the controller, lets
 * time pass or taps a button, and then looks at the wallet, the time scale or the dialog now open.
 * Claimed gold reaches the visible balance gradually, so several tests interrupt that count by
 * another dialog or a restart and check that the sum still comes out right.
 */
#include "data/player/PlayerDataController.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/events/PointerRouter.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "support/RuntimeTest.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/dialogs/RewardDialogs.h"
#include "ui/popups/PopupMessage.h"
#include "ui/screens/ScreenRoot.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

class DialogsTest : public RuntimeTest {
protected:
    DialogsTest() {
        Scenes::Build(R"({"template": "Templates/Ui/Root"})");
        // The controller is read from the screen root, which is given a second to come up first.
        RunSeconds(1);
        dialogs = ScreenRoot::Instance->dialogController;
    }

    static int Gold() { return PlayerDataController::PlayerData().gold.Value(); }

    /// Claims 100 gold and shows it, as a purchase does. Answers what the wallet must hold in the end.
    int ReceiveGold() {
        // The claim does not raise the visible gold yet, so the final amount is today's balance
        // plus the 100 still to be counted in.
        dialogs->ShowReward(PlayerDataController::PlayerData().Claim(std::vector{Product(Quantity::Gold, 100)}, true));
        return Gold() + 100;
    }

    void Tap(const std::string& button) {
        // The dialog needs time to move in before its button can be hit. The press goes through
        // the pointer at the button's place on the screen, not straight to the button.
        RunSeconds(0.5);
        host.input.Press(PointerRouter::ScreenCenterOf(*dialogs->CurrentDialog()->Object().Find("Panel/" + button)));
        host.input.Release();
        RunFrames(2);
    }

    Ref<MyDialogController> dialogs;
};

TEST_F(DialogsTest, MoneyAloneIsCountedIntoTheWalletAndTheDialogClosesItself) {
    const int before = Gold();
    ReceiveGold();
    // The course of one count: nothing has moved after 0.9 seconds, part of it after 1.4 and all
    // of it after 2.4. The dialog is still open then and gone at 2.6.
    RunSeconds(0.9);
    EXPECT_EQ(Gold(), before);
    RunSeconds(0.5);
    EXPECT_THAT(Gold() - before, testing::AllOf(testing::Gt(0), testing::Lt(100)));
    RunSeconds(1);
    EXPECT_EQ(Gold(), before + 100);
    EXPECT_TRUE(dialogs->OnAnyShow());
    RunSeconds(0.2);
    EXPECT_FALSE(dialogs->OnAnyShow());
}

TEST_F(DialogsTest, ACountThatIsReplacedLosesNothingAndLeavesTheNextDialogAlone) {
    // 0.2 seconds interrupts the reward before its count begins, 1.4 in the middle of it.
    for (const double shownFor : {0.2, 1.4}) {
        // The call covers the first 100; the second reward, received below, adds the other.
        const int expected = ReceiveGold() + 100;
        RunSeconds(shownFor);
        ReceiveGold();
        RunSeconds(shownFor);
        dialogs->ShowMessage("next");
        // Long enough for the closing of a replaced reward to come due, which must not take the
        // new message with it.
        RunSeconds(3);
        EXPECT_EQ(Gold(), expected);
        EXPECT_TRUE(dialogs->CurrentDialog().As<DialogMessage>());
    }
}

TEST_F(DialogsTest, AKillAfterASaveInMidCountLosesNothing) {
    const int expected = ReceiveGold();
    RunSeconds(1.4);
    // Without this the count might already be over, and the restart would prove nothing.
    ASSERT_LT(Gold(), expected);
    // The save has to include the part of the claim that the wallet does not show yet.
    PlayerDataController::CheckSave();
    Restart();
    EXPECT_EQ(Gold(), expected);
}

TEST_F(DialogsTest, AListShowsACellForEverythingButASubscriptionAndChangesNoBalance) {
    const int before = Gold();
    // These products are passed as already claimed, so the list only displays them. Three go in,
    // and the subscription gets no cell.
    dialogs->ShowReward({ClaimedProduct(Quantity::Gold, 70), ClaimedProduct(ProductAction::Subscription),
                         ClaimedProduct(Quantity::Gem, 5)});

    std::vector<std::string> amounts;
    for (const auto& cell : dialogs->Object().GetComponentsInChildren<RewardView>()) {
        amounts.push_back(cell->TxtAmount->text);
    }
    EXPECT_THAT(amounts, testing::ElementsAre("70", "5"));
    Tap("btn_ok");
    EXPECT_FALSE(dialogs->OnAnyShow());
    EXPECT_EQ(Gold(), before);
}

TEST_F(DialogsTest, AButtonRunsOnlyItsLatestActionAndYesMayOpenAnotherDialog) {
    std::string heard;
    dialogs->ShowMessage("first", [&] { heard += "first"; });
    // This message takes the place of the first and its action. Its yes action opens a third
    // dialog from inside the tap, and closing the answered one must not close that as well.
    dialogs->ShowMessage(
        "sure?", [&] { dialogs->ShowMessage("second", [&] { heard += "second"; }); }, [&] { heard += "no"; });

    Tap("btn_yes");
    ASSERT_TRUE(dialogs->OnAnyShow());
    Tap("btn_ok");
    EXPECT_EQ(heard, "second");
    EXPECT_FALSE(dialogs->OnAnyShow());
}

TEST_F(DialogsTest, StoppedTimeResumesAtItsEarlierScaleHoweverTheDialogGoes) {
    dialogs->GetScreen<DialogMessage>().StopTimeWhenShow = true;
    // A scale other than 1 tells restoring the earlier value apart from a plain reset.
    Time::SetScale(0.5F);
    const std::function<void()> exits[] = {[&] { Tap("btn_close"); }, [&] { Tap("btn_ok"); },
                                           [&] {
                                               // A dialog that takes its place holds time still in turn.
                                               dialogs->ShowReward(ClaimedProduct(Quantity::Gem, 1));
                                               EXPECT_EQ(Time::Scale(), 0);
                                               Tap("btn_ok");
                                           }};
    for (const auto& leave : exits) {
        dialogs->NotEnoughGem();
        // Shown a second time while time already stands still, the dialog must not remember 0 as
        // the scale to return to.
        dialogs->NotEnoughGem();
        EXPECT_EQ(Time::Scale(), 0);
        leave();
        EXPECT_EQ(Time::Scale(), 0.5F);
    }
}

TEST_F(DialogsTest, EachKindOfPriceHasItsOwnAnswer) {
    // None of these three opens a dialog. A hint is an action, not an amount that can be lacking,
    // so it only leads to a log entry.
    dialogs->ShowNotEnough(Product(Quantity::Gold, 5));
    dialogs->ShowNotEnough(Product(Quantity::Medal, 5));
    dialogs->ShowNotEnough(Product(ProductAction::AddHint));
    EXPECT_FALSE(dialogs->OnAnyShow());
    EXPECT_EQ(ScreenRoot::Instance->popupMessage->Text->text, "Not enough ticket");
    EXPECT_EQ(Logged("event cannot be price"), 1);
    EXPECT_THROW(dialogs->ShowNotEnough(Product(ProductCondition::Undefined, 0, 0)), ArgumentOutOfRangeError);

    // The two numbers are the mode and the stage: 2 reads as Hard, 7 as the stage's number.
    dialogs->ShowNotEnough(Product(ProductCondition::FinishStage, 2, 7));
    EXPECT_THAT(dialogs->GetScreen<DialogMessage>().TxtMessage->text, testing::HasSubstr("mode Hard in stage 7"));
}

}  // namespace
}  // namespace hearthline
