/*
 * Plays presses, drags and swipes on a board of five houses and checks the links they make or cut
 * and the preview shown meanwhile. Press, MoveTo and Release change the host's input and then run
 * frames, so a test can look at the board in the middle of a gesture, while the finger helper
 * performs a gesture in one call. Positions are given as board x and z and turned into screen
 * points by OnScreen. The tests name houses by their order in the fixture's constructor, so
 * changing that order changes their meaning.
 */
#include "platform/render/Camera.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/picking/Colliders.h"
#include "support/BoardTest.h"
#include "ui/popups/PlainPopups.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardPointerTest : public BoardTest {
protected:
    // Houses 0, 1 and 2 stand in one line along x 0, with 1 between the other two. House 3 is
    // beside house 0, and house 4 is the player's second one, with a quantity of only 5.
    BoardPointerTest() {
        Start({Record(kPlayer, 0, -10, 10), Record(kNeutral, 0, 2, 40), Record(kRed, 0, 14, 40),
               Record(kNeutral, 10, -10, 40), Record(kPlayer, -10, 10, 5)});
    }

    void Press(float x, float z) {
        host.input.Press(OnScreen(x, z));
        RunFrames();
    }

    void MoveTo(float x, float z) {
        host.input.Move(OnScreen(x, z));
        RunFrames();
    }

    void Release() {
        host.input.Release();
        RunFrames();
    }

    static bool HasPreview() { return Board().path->Object().IsActive(); }
    /// The strip and the end that follows the finger both.
    static bool LooksBlocked() {
        const PathView& preview = *Board().path;
        return preview.meshRenderer->overrides.color == preview.blockedColor &&
               preview.bullEyeTo->overrides.color == preview.blockedColor;
    }
};

TEST_F(BoardPointerTest, ADragSnapsToANearbyHouseAndLinksOnRelease) {
    Press(0, -10);
    MoveTo(2, 0);
    // The finger at (2, 0) is about 2.8 from house 1 at (0, 2). The preview runs from (0, -10) to
    // that house and not to the finger, hence a z of 12.
    EXPECT_EQ(Board().path->vec, Vec3(0, 0, 12));
    EXPECT_FALSE(LooksBlocked());
    EXPECT_THAT(Links(0), IsEmpty());

    Release();
    EXPECT_THAT(Links(0), ElementsAre(1));
    EXPECT_FALSE(HasPreview());
}

TEST_F(BoardPointerTest, NoLinkIsMadeThroughAHouseToNowhereOrFromAStrangersHouse) {
    Press(0, -10);
    MoveTo(0, 14);
    EXPECT_TRUE(LooksBlocked());
    Release();

    // This stroke ends more than 10 away from each house, so there is nothing to snap to.
    finger.Stroke(OnScreen(0, -10), OnScreen(-9, -3));
    finger.Drag(Board(), 2, 1);
    EXPECT_THAT(Links(0), IsEmpty());
    EXPECT_THAT(Links(2), IsEmpty());
    EXPECT_FALSE(HasPreview());
}

TEST_F(BoardPointerTest, ADragFromAHouseWithNoFreeSlotLooksBlockedWhileTheFingerIsDown) {
    PathView& preview = *Board().path;
    const Color blocked = preview.blockedColor;
    // The blocked look tells something only if no owner's own link colour comes close to it. Alpha
    // is left out of the distance.
    for (int owner = Owner::kNeutral; owner <= Owner::kSecondEnemy; ++owner) {
        preview.SetColor(owner, false);
        const Color link = *preview.meshRenderer->overrides.color;
        EXPECT_GT(glm::distance(Vec3(link.r, link.g, link.b), Vec3(blocked.r, blocked.g, blocked.b)), 0.6F) << owner;
    }

    // This link takes the only slot of house 4, so each later drag from there has to look blocked,
    // over open ground as well as over another house.
    Link(4, 1);
    Press(-10, 10);
    EXPECT_TRUE(LooksBlocked());
    MoveTo(-5, 0);
    EXPECT_TRUE(LooksBlocked());
    MoveTo(10, -10);
    EXPECT_TRUE(LooksBlocked());
    Release();
    EXPECT_THAT(Links(4), ElementsAre(1));

    // A press where the last one was moves nothing, so the press alone must show it.
    for (int press = 0; press < 2; ++press) {
        Press(-10, 10);
        EXPECT_TRUE(LooksBlocked()) << press;
        Release();
    }

    // House 0 still has a free slot, so the same move over open ground must not look blocked.
    Press(0, -10);
    EXPECT_FALSE(LooksBlocked());
    MoveTo(-5, 0);
    EXPECT_FALSE(LooksBlocked());
    Release();
}

TEST_F(BoardPointerTest, OfTwoEquallyNearHousesTheEarlierIsTaken) {
    // The point is 6 away from both house 1 at z 2 and house 2 at z 14. Radius 7 covers both and
    // the lower index wins; radius 6 finds none, so the distance must be strictly less.
    EXPECT_EQ(Board().GetNearbyHouse(7, {0, 0, 8}), &House(1));
    EXPECT_FALSE(Board().GetNearbyHouse(6, {0, 0, 8}));
}

TEST_F(BoardPointerTest, ASwipeCutsOwnLinksButNotCloseToAHouse) {
    Link(0, 3);
    Link(2, 1);
    // The link from 0 to 3 runs along z -10 and is crossed here 1.5 from house 3, too close to
    // cut. The next stroke crosses the red link between houses 2 and 1, which is not the player's.
    // Only the later stroke at x 5 cuts.
    finger.Stroke(OnScreen(8.5F, -3), OnScreen(8.5F, -15));
    finger.Stroke(OnScreen(-4, 9), OnScreen(4, 9));
    EXPECT_THAT(Links(0), ElementsAre(3));
    EXPECT_THAT(Links(2), ElementsAre(1));

    finger.Stroke(OnScreen(5, -3), OnScreen(5, -15));
    EXPECT_THAT(Links(0), IsEmpty());
}

TEST_F(BoardPointerTest, AHouseAndItsLinkCanBeReachedBehindATallerOne) {
    Start({Record(kPlayer, 0, -18, 50), Record(kPlayer, 0, -11, 5), Record(kRed, 12, 0, 5)});
    finger.Drag(Board(), 1, 0);
    EXPECT_THAT(Links(1), ElementsAre(0));

    finger.Cut(Board(), 1, 0);
    EXPECT_THAT(Links(1), IsEmpty());
}

TEST_F(BoardPointerTest, AHouseCapturedDuringTheDragDoesNotObeyTheRelease) {
    Press(0, -10);
    MoveTo(0, 2);
    // House 0 holds 10, so a hit of 11 hands it to red while the finger is still down.
    House(0).OnHit(11, kRed);
    Release();

    EXPECT_THAT(Links(0), IsEmpty());
}

TEST_F(BoardPointerTest, ADragEndsWithItsTouchItsLevelOrAReleaseThatCameDuringAPause) {
    const std::function<void()> interruptions[] = {
        [&] { host.input.Cancel(); },
        [&] {
            Kernel().pause.Set(true);
            Release();
            Kernel().pause.Set(false);
        },
        [&] { Board().InitData(Level(Board().saved)); },
    };

    for (const auto& interrupt : interruptions) {
        Press(0, -10);
        MoveTo(0, 2);
        interrupt();
        RunFrames();
        EXPECT_FALSE(HasPreview());

        // The touch is already over, so this release must do nothing even though the last position
        // was on house 1.
        Release();
        EXPECT_THAT(Links(0), IsEmpty());
    }
}

TEST_F(BoardPointerTest, APressOnAStrangersHouseSwipesFromThereAndNotFromTheLastSwipe) {
    Link(0, 1);
    finger.Stroke(OnScreen(-9, 0), OnScreen(-8, 0));
    Press(10, -10);
    // The link runs along x 0 from z -10 to 2. A swipe continued from the last stroke's end at
    // (-8, 0) would cross it near z -2.8, so the intact link shows that the swipe began at the
    // press.
    MoveTo(9, -6);
    EXPECT_THAT(Links(0), ElementsAre(1));

    // From (9, -6) this crosses the link near z -4.1, far enough from both its houses to cut it.
    MoveTo(-5, -3);
    EXPECT_THAT(Links(0), IsEmpty());
}

TEST_F(BoardPointerTest, APopupThatLeavesTheGameRunningStillShieldsTheBoard) {
    ScreenRoot::Instance->ShowPopup<SettingPopup>();
    RunSeconds(1);
    finger.Drag(Board(), 0, 3);

    EXPECT_THAT(Links(0), IsEmpty());
}

TEST_F(BoardPointerTest, OnAPhoneOnItsSideTheBoardLiesAlongTheScreenAndStillTakesADrag) {
    host.screenSize = {740, 360};
    host.safeInsets = {.left = 30, .bottom = 20};
    RunFrames();
    // The player's end lies to the right, and the rival's to the left.
    EXPECT_GT(OnScreen(0, -10).x - OnScreen(0, 14).x, 200);

    Press(0, -10);
    MoveTo(2, 0);
    Release();
    EXPECT_THAT(Links(0), ElementsAre(1));
}

TEST_F(BoardPointerTest, APressAnywhereInAHousesPressBoxTakesItThoughItMissesTheModel) {
    host.screenSize = {740, 360};
    RunFrames();
    const Rect box = Board().HouseTargets()[0];
    ASSERT_GE(std::min(box.width, box.height), 48);

    const Vec2 corner = box.Min() + 1.0F;
    // If the ray hit the model, the press would succeed without the box and the test would prove
    // nothing.
    ASSERT_FALSE(House(0).boxCollider->Raycast(Board().mainCamera->ScreenPointToRay(corner), Board().rayDistance));
    host.input.Press(corner);
    RunFrames();
    MoveTo(2, 0);
    Release();
    EXPECT_THAT(Links(0), ElementsAre(1));
}

}  // namespace
}  // namespace hearthline
