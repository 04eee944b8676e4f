/*
 * Plays the tutorial levels through the finger and the game's own events, and watches the board,
 * the hand and the event log. A step runs in a fixed order: a message comes up, its confirm button
 * is tapped, and then the board takes the one gesture that the step asks for. Board().tutIndex
 * tells which step is on. The booster lesson works otherwise: after its message it holds the board
 * until the reward with its own key arrives or the level ends.
 */
#include "data/ads/AdsEnums.h"
#include "framework/events/SubjectController.h"
#include "game/tutorial/CanvasMarker.h"
#include "game/tutorial/TutElements.h"
#include "game/tutorial/TutorialAdsItem.h"
#include "platform/render/Camera.h"
#include "platform/storage/Storage.h"
#include "support/BoardTest.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/GameOverPopup.h"
#include "ui/popups/WinPopup.h"

#include <fmt/format.h>

namespace hearthline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TutorialTest : public BoardTest {
protected:
    // The index counts from 0 while the event names count from 1, so index 0 ends with
    // finish_tut_level_1.
    void StartCampaignLevel(int index) { arena->Start(arena->Campaign()[index], index); }

    // Waits a second longer than the message may take, taps it away and gives the popup half a
    // second to go. A failed ASSERT leaves only this helper, so the test that called it goes on.
    void ConfirmMessage(double dueWithin) {
        RunSeconds(dueWithin + 1);
        ASSERT_TRUE(finger.TryTap("btn_confirm"));
        RunSeconds(0.5);
    }

    // A log that does not exist yet reads as empty, so a check that an event is absent also holds
    // before anything is written.
    static std::string Events() { return Storage::Read("Events.jsonl").value_or(""); }
    /// Each house's owner, count and links, and the people on their way.
    static std::string BoardState() {
        std::string state = fmt::format("{} walking;", People().size());
        for (int house = 0; house < static_cast<int>(Board().Houses.size()); ++house)
            state += fmt::format(" {}:{}x{}>{}", house, OwnerOf(house), Count(house), fmt::join(Links(house), ","));
        return state;
    }
    static bool HandShows() { return static_cast<bool>(Scenes::FindComponent<TutHand>()); }
};

TEST_F(TutorialTest, TheFirstLevelAllowsOneGestureAtEachStep) {
    StartCampaignLevel(0);
    finger.Drag(Board(), 0, 1);
    ConfirmMessage(2);
    finger.Drag(Board(), 0, 2);
    EXPECT_THAT(Links(0), IsEmpty());
    EXPECT_FALSE(House(3).IsPossibleToAttack(House(1), false)) << "the enemy is bound too";

    // Of these four gestures only the two links count: the cut comes too early and house 3 is not
    // the target. House 0 is left with links to 1 and 2.
    finger.Drag(Board(), 0, 1);
    finger.Cut(Board(), 0, 1);
    finger.Drag(Board(), 0, 3);
    finger.Drag(Board(), 0, 2);
    EXPECT_THAT(Links(0), ElementsAre(1, 2));
    // Between two steps the hand is gone and the board is not ready, until the next message is
    // confirmed.
    EXPECT_FALSE(HandShows() || GameProbe::IsReady());

    ConfirmMessage(2.5);
    finger.Cut(Board(), 0, 2);
    EXPECT_TRUE(HandShows()) << "the other link is cut, but is not the one asked for";
    finger.Cut(Board(), 0, 1);
    EXPECT_THAT(Links(0), IsEmpty());
    EXPECT_THAT(Events(), Not(HasSubstr("finish_tut_level_1")));

    ConfirmMessage(1);
    EXPECT_THAT(Events(), HasSubstr("finish_tut_level_1"));
    EXPECT_FALSE(HandShows());
}

TEST_F(TutorialTest, TheHandsOwnGestureCompletesEachStepOnAnyScreen) {
    // Restarts the hand at the current step, notes where its fingertip begins, waits out the delay
    // and the move with a tenth of a second to spare, and strokes between the two points. The hand
    // must therefore point at the right places on the screen, whatever its shape.
    const auto imitateHand = [this] {
        const Ref<TutHand> hand = Scenes::FindComponent<TutHand>();
        const TutHandMove move = hand->moves[Board().tutIndex];
        const Transform& fingertip = *hand->GetComponent<CanvasMarker>()->marker;
        hand->StartTut(Board().tutIndex);

        RunFrames(2);
        const Vec2 from = fingertip.Position();
        RunSeconds(move.delayIn + move.time + 0.1);
        finger.Stroke(from, fingertip.Position());
    };

    for (const glm::ivec2& size : {glm::ivec2(540, 1260), {768, 1024}, {1600, 900}}) {
        host.screenSize = size;
        StartCampaignLevel(0);
        ConfirmMessage(2);
        imitateHand();
        imitateHand();
        ConfirmMessage(2.5);
        imitateHand();
        EXPECT_EQ(Board().tutIndex, GameBoard::kNoTutorial);
        // The first two strokes link house 0 to 1 and 2, and the third cuts the link to 1.
        EXPECT_THAT(Links(0), ElementsAre(2));

        StartCampaignLevel(1);
        ConfirmMessage(2);
        imitateHand();
        EXPECT_EQ(Board().tutIndex, GameBoard::kNoTutorial);
    }
    EXPECT_THAT(Events(), HasSubstr("finish_tut_level_2"));
}

TEST_F(TutorialTest, NoMessageReplacesTheWinOrGameOverPopup) {
    for (const int level : {0, 1, 3}) {
        StartCampaignLevel(level);
        Send(GameActionEvent::ForceWin);
        // The longest wait for a message in these tests is 5 seconds, so within 12 one that was
        // still due would have come up over the popup.
        RunSeconds(12);
        EXPECT_TRUE(Shows<WinPopup>()) << level;

        StartCampaignLevel(level);
        Send(GameActionEvent::ForceLose);
        RunSeconds(12);
        EXPECT_TRUE(Shows<GameOverPopup>()) << level;
    }
}

TEST_F(TutorialTest, TheBoosterLessonBlocksTheBoardUntilItsOwnOfferPays) {
    StartCampaignLevel(3);
    ConfirmMessage(5);
    const TutorialAdsItem& lesson = *Board().tutorialAdsItem;
    ASSERT_EQ(lesson.finishKey, AdsItemKey::Freezer);

    // A reward with another key must neither end the lesson nor free the board.
    SubjectController::OnAdsRewarded().OnNext(AdsItemKey::SpeedUp);
    EXPECT_TRUE(lesson.focusUi->IsActive());
    EXPECT_FALSE(GameProbe::IsReady());

    ASSERT_TRUE(finger.TryTap("btn_freeze"));
    EXPECT_TRUE(Kernel().icing.Value() && GameProbe::IsReady());
    EXPECT_FALSE(lesson.focusUi->IsActive());
    EXPECT_THAT(Events(), HasSubstr("finish_tut_booster"));
}

TEST_F(TutorialTest, TheBoardStandsStillWhileTheBoosterLessonWaitsAtEveryTryOfItsLevel) {
    StartCampaignLevel(3);
    // The second round is reached through the retry button, so it shows that the message and the
    // halt come again with a new try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ConfirmMessage(5);
        ASSERT_TRUE(Board().tutorialAdsItem->focusUi->IsActive());
        const std::string waiting = BoardState();
        RunSeconds(6);
        EXPECT_EQ(BoardState(), waiting);

        ASSERT_TRUE(finger.TryTap("btn_freeze"));
        RunSeconds(3);
        EXPECT_NE(BoardState(), waiting) << "play goes on after the tap";

        Send(GameActionEvent::ForceLose);
        RunSeconds(3);
        ASSERT_TRUE(finger.TryTap("btn_Retry"));
        // The clouds close over the board and part again.
        RunSeconds(2);
    }
}

TEST_F(TutorialTest, TheBoosterLessonEndsWithItsLevel) {
    StartCampaignLevel(3);
    ConfirmMessage(5);
    Send(GameActionEvent::ForceLose);
    EXPECT_FALSE(Board().tutorialAdsItem->focusUi->IsActive());

    StartCampaignLevel(4);
    // The lesson's own key arrives when its level is over. A lesson that still listened would
    // write its finish event here.
    SubjectController::OnAdsRewarded().OnNext(AdsItemKey::Freezer);
    EXPECT_THAT(Events(), Not(HasSubstr("finish_tut_booster")));
}

}  // namespace
}  // namespace hearthline
