/*
 * Drives RxAnimator panels through their ways in and out and measures the result in frames, poses,
 * sounds and visibility. Panels are built from JSON fragments that differ only in their animator
 * fields, which keeps a test down to the setting it is about. Motions come in two forms: the
 * Animator_ calls start at once, while the IO_ calls return an observable whose own motion waits
 * for a subscription. Frame counts assume sixty frames a second, and a channel without a given
 * time lasts 0.5 s, or 30 frames.
 */
#include "animation/ListActionScriptInvoker.h"
#include "animation/RxAnimator.h"
#include "animation/RxAnimatorControllerExtension.h"
#include "game/hud/LocationManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/core/Time.h"
#include "platform/render/drawables/ParticleSystem.h"
#include "support/RuntimeTest.h"
#include "ui/popups/PlainPopups.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

class RxAnimatorTest : public RuntimeTest {
protected:
    /// A half-transparent panel at (10, 20) with an animator of these fields.
    static RxAnimator& Panel(const std::string& fields) {
        // The alpha of 0.5 and the position (10, 20) are deliberately unlike common defaults, so a
        // test can tell whether the animator came back to the laid-out pose or to a fixed one.
        return Build<RxAnimator>(R"({"rect": {"position": [10, 20]}, "components": {"Image": {},
            "CanvasGroup": {"alpha": 0.5}, "RxAnimator": {)" +
                                 fields + "}}}");
    }

    // Subscribing is what sets the motion going, so this both starts and measures it. A motion
    // that is over within the subscription gives 0. One that never ends gives 600, which makes the
    // comparison fail instead of hanging the run.
    int FramesOf(const Observable<Unit>& motion) {
        constexpr int kMostFrames = 600;
        bool isOver = false;
        motion.Subscribe([&] { isOver = true; });

        int frames = 0;
        for (; !isOver && frames < kMostFrames; ++frames) RunFrames();
        return frames;
    }

    // The count runs over the whole test, so a test with several rounds has to compare it with an
    // earlier reading.
    int Clicks() const { return host.sound.Starts("Sounds/ButtonClick"); }
};

// Halfway through the linear move from 110 to 10 the panel stands at 60. The game's time scale is
// 0 throughout, so the motion must run on unscaled time.
TEST_F(RxAnimatorTest, ComesInFromItsHiddenPoseAndGoesOutWhileTheGameIsPaused) {
    RxAnimator& panel = Panel(R"("moveIn": true, "moveInFrom": [110, 20], "moveInEase": "Linear", "scaleIn": true,
        "fadeIn": true, "fadeOut": true, "afterInAction": [[".:Image", "SetEnabled", "false"]])");
    const CanvasGroup& group = *panel.GetComponent<CanvasGroup>();
    // A panel with a way in is hidden as soon as it is built, before anyone asks it to move.
    EXPECT_FALSE(panel.Object().IsActive());

    Time::SetScale(0);
    panel.Animator_In();
    RunSeconds(0.25);
    EXPECT_NEAR(panel.GetRectTransform()->AnchoredPosition().x, 60, 0.1);
    EXPECT_TRUE(panel.IsAnimating());
    // Clicks are held off while the panel moves and let through again once it is idle.
    EXPECT_FALSE(group.blocksRaycasts);

    RunSeconds(0.25);
    EXPECT_EQ(panel.State, RxAnimatorState::Idle);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3(1));
    // The fade ends at the laid-out 0.5 and not at 1.
    EXPECT_EQ(group.alpha, 0.5F);
    EXPECT_TRUE(group.blocksRaycasts);
    // The row in afterInAction names a target, a method and its argument, and is carried out when
    // the way in is over.
    EXPECT_FALSE(panel.GetComponent<Image>()->IsEnabled());

    FramesOf(panel.IO_AnimatorOut());
    EXPECT_EQ(panel.State, RxAnimatorState::Reset);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST_F(RxAnimatorTest, AMotionLastsAsLongAsItsLongestChannel) {
    // Channels run side by side, so the longest one decides. In the fourth row the move takes 60 +
    // 30 = 90 frames and hides the 30 of the scale. A delay after a move counts even when there is
    // no move. The fade row takes one frame more than its 30 + 30. Reverse lets the scale meant
    // for the way in run on the way out.
    struct Case {
        const char* fields;
        int framesIn;
        int framesOut;
    };
    for (const Case& test : {
             Case{"", 0, 0},
             Case{R"("DelayBeforeIn": 1, "DelayBeforeOut": 2)", 60, 120},
             Case{R"("afterMoveInDelay": 2)", 120, 0},
             Case{R"("moveIn": true, "moveInType": "ParentPosition", "moveInDelay": 1, "scaleIn": true)", 90, 0},
             Case{R"("fadeOut": true, "afterFadeOutDelay": 0.5)", 0, 61},
             Case{R"("scaleIn": true, "Reverse": true)", 0, 30},
         }) {
        RxAnimator& panel = Panel(test.fields);
        EXPECT_EQ(FramesOf(panel.IO_AnimatorIn()), test.framesIn) << test.fields;
        EXPECT_EQ(FramesOf(panel.IO_AnimatorOut()), test.framesOut) << test.fields;
        // The same panel is used for the third time here, so this also shows that a finished round
        // leaves nothing behind that changes the next one's length.
        EXPECT_EQ(FramesOf(panel.IO_AnimatorInThenOut()), test.framesIn + test.framesOut) << test.fields;
    }
}

// The 0.4 s are 24 frames for the way there and back together, so the peak falls on frame 12 and
// the return on frame 24. Both checks come one frame later.
TEST_F(RxAnimatorTest, APopReachesItsScaleHalfwayAndComesBack) {
    RxAnimator& panel = Panel(R"("scaleOut": true, "scaleOutPop": true, "scaleOutTo": [2, 2, 2], "scaleOutTime": 0.4)");
    panel.Animator_Out();
    RunFrames(13);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 2, 0.01);
    RunFrames(12);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1, 0.01);
}

// Creating the motion already starts the follower, but the leader itself waits for the
// subscription. The leader's motion ends after its own 30 frames, although the follower needs 120.
TEST_F(RxAnimatorTest, OthersFollowTheCallAndAreNotWaitedFor) {
    RxAnimator& leader = Panel(R"("scaleIn": true)");
    RxAnimator& follower = Panel(R"("scaleIn": true, "scaleInTime": 2)");
    leader.Others = {follower};

    const Observable<Unit> motion = leader.IO_AnimatorIn();
    EXPECT_TRUE(follower.IsAnimating());
    EXPECT_FALSE(leader.IsAnimating());
    EXPECT_EQ(FramesOf(motion), 30);
}

// A chain adds up, 30 + 60 = 90 frames, while a list started together takes the longer one, 60. An
// empty list must finish at once, or whoever waits for it would wait for ever.
TEST_F(RxAnimatorTest, AChainAndAListEndWithTheirLastAnimator) {
    RxAnimator& first = Panel(R"("scaleIn": true)");
    RxAnimator& second = Panel(R"("scaleIn": true, "scaleInTime": 1)");
    first.NextInThenOut = second;
    EXPECT_EQ(FramesOf(first.IO_AnimatorInThenOut()), 90);

    EXPECT_EQ(FramesOf(RxAnimatorControllerExtension::WhenAllMoveIn<RxAnimator>({first, second})), 60);
    EXPECT_EQ(FramesOf(RxAnimatorControllerExtension::WhenAllMoveIn<RxAnimator>({})), 0);
}

// A new way in does not cancel the way out that began 0.25 s earlier. That one still reaches its
// end and hides the object, so a caller who wants the panel to stay must let the first motion
// finish.
TEST_F(RxAnimatorTest, AnEarlierMotionStillTakesItsLastSteps) {
    RxAnimator& panel = Panel(R"("scaleIn": true, "scaleOut": true)");
    panel.Animator_Out();
    RunSeconds(0.25);
    panel.Animator_In();
    RunSeconds(1);
    EXPECT_FALSE(panel.Object().IsActive());
}

// The object has never been active, so the snap cannot rely on a pose stored at an earlier
// activation. The result of 2 shows that the laid-out scale is used.
TEST_F(RxAnimatorTest, SnappingShowsAnAnimatorThatWasNeverActive) {
    auto& panel =
        Build<RxAnimator>(R"({"active": false, "scale": 2, "components": {"RxAnimator": {"scaleIn": true}}})");
    panel.SetAtAnimationIn(true);
    EXPECT_TRUE(panel.Object().IsActive());
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3(2));
}

TEST_F(RxAnimatorTest, TheInSoundPlaysOnceAtItsMoment) {
    // The delays of 0.1, 0.2 and 0.3 s give the start frames 6, 12 and 18. Adding 30 frames for a
    // channel gives the finishes 36, 42 and 48.
    const std::pair<const char*, int> moments[] = {{"OnStartAnim", 0},  {"OnStartMove", 6},   {"OnStartScale", 12},
                                                   {"OnStartFade", 18}, {"OnFinishMove", 36}, {"OnFinishScale", 42},
                                                   {"OnFinishFade", 48}};
    for (const auto& [moment, frame] : moments) {
        RxAnimator& panel = Panel(R"("moveIn": true, "moveInDelay": 0.1, "scaleIn": true, "scaleInDelay": 0.2,
            "fadeIn": true, "fadeInDelay": 0.3, "AnimInSound": "ButtonClick")");
        panel.WhenSoundStartIn = *ParseEnum<WhenSoundStart>(moment);
        const int before = Clicks();

        panel.Animator_In();
        // This stops one frame short of the moment, so the next single frame must bring the sound.
        // At frame 0 there is nothing to wait for and the sound has started within the call.
        RunFrames(std::max(frame - 1, 0));
        EXPECT_EQ(Clicks() - before, frame == 0 ? 1 : 0) << moment;
        RunFrames();
        EXPECT_EQ(Clicks() - before, 1) << moment;
        // By now the whole motion of 48 frames is over, which rules out a second start at a later
        // moment.
        RunSeconds(1.5);
        EXPECT_EQ(Clicks() - before, 1) << moment;
    }
}

// A round that takes no time could repeat for ever inside one frame. That RunFrames returns at all
// is the main point here; the states show that the loop is still running and that DestroyIdle ends
// it.
TEST_F(RxAnimatorTest, AnIdleLoopThatTakesNoTimeStillLetsFramesPass) {
    RxAnimator& panel = Panel(R"("scaleIn": true, "scaleInTime": 0)");
    panel.Animator_InThenOutIdle();
    RunFrames(3);
    EXPECT_EQ(panel.State, RxAnimatorState::MovingIn);

    panel.DestroyIdle();
    RunFrames(3);
    EXPECT_EQ(panel.State, RxAnimatorState::Reset);
}

// The sound would be due 0.2 s after the start, but its object is gone by then. The pending step
// must be dropped, not carried out late.
TEST_F(RxAnimatorTest, AMotionEndsQuietlyWithItsObject) {
    RxAnimator& panel = Panel(R"("fadeIn": true, "WhenSoundStartIn": "OnStartFade", "fadeInDelay": 0.2,
        "AnimInSound": "ButtonClick")");
    panel.Animator_In();
    panel.Object().Destroy();
    RunSeconds(1);
    EXPECT_EQ(Clicks(), 0);
}

// The invoker appends the animators found below its parent to those already in InitAnimator. With
// a delay and a gap of 1 s the turns come at 1 s and 2 s, and the checks lie between them.
// Starting hides the waiting ones first.
TEST_F(RxAnimatorTest, TheInvokerBringsItsAnimatorsInOneAfterTheOther) {
    RxAnimator& first = Panel("");
    auto& invoker = Build<ListActionScriptInvoker>(R"({
        "components": {"ListActionScriptInvoker": {"AddedAnimatorParent": ".", "Delay": 1, "Gap": 1}},
        "children": [{"components": {"RxAnimator": {}}}]})");
    invoker.InitAnimator = {first};

    invoker.StartAction();
    EXPECT_FALSE(first.Object().IsActive());
    RunSeconds(1.5);
    EXPECT_TRUE(first.Object().IsActive());
    EXPECT_FALSE(invoker.Object().Child(0).IsActive());
    RunSeconds(1);
    EXPECT_TRUE(invoker.Object().Child(0).IsActive());
}

TEST_F(RxAnimatorTest, ItsTweensEndWhenTheAnimatorAloneIsDestroyed) {
    RxAnimator& panel = Panel(R"("scaleIn": true, "scaleInEase": "Linear", "fadeIn": true,
        "WhenSoundStartIn": "OnFinishScale", "AnimInSound": "ButtonClick")");
    // Taken before the component is destroyed, because the panel cannot be asked afterwards. The
    // object itself lives on.
    const Transform& transform = panel.GetTransform();
    panel.Animator_In();
    RunSeconds(0.25);

    panel.Object().DestroyComponent(panel);
    RunSeconds(1);
    // The linear scale was halfway after 0.25 s and stays there: no jump to the end, and no
    // finishing sound.
    EXPECT_NEAR(transform.LocalScale().x, 0.5, 0.01);
    EXPECT_EQ(Clicks(), 0);
}

// The late effect starts 0.5 s before the end of a 1 s motion, so on frame 30. Both effects begin
// inactive and do not play on enabling, so the animator has to switch them on and play them.
TEST_F(RxAnimatorTest, ParticlesStartWithTheMotionOrShortlyBeforeItsEnd) {
    RxAnimator& panel = Panel(R"("scaleIn": true, "scaleInTime": 1, "particleTimeAdjust": 0.5)");
    const char* effect = R"({"active": false, "components": {"ParticleSystem": {"playOnEnable": false}}})";
    auto& early = Build<ParticleSystem>(effect);
    auto& late = Build<ParticleSystem>(effect);
    panel.onStartParticleSystems = {early};
    panel.afterInParticleSystems = {late};

    panel.Animator_In();
    EXPECT_TRUE(early.IsPlaying());
    RunFrames(29);
    EXPECT_FALSE(late.Object().IsActive());
    RunFrames();
    EXPECT_TRUE(late.IsPlaying());

    panel.ResetAnimation(false);
    EXPECT_FALSE(early.Object().IsActive());
}

TEST_F(RxAnimatorTest, FliesBetweenTheAnchorsOfTheOpenPopup) {
    auto& root = Build<ScreenRoot>(R"({"template": "Templates/Ui/Root"})");
    auto& anchors = Build<LocationManager>(R"({
        "components": {"LocationManager": {"Locations": ["Gold", "Gem"]}}, "children": [
        {"name": "Gold", "rect": {"position": [100, 0]}, "components": {"LocationItem": {"LocationEnum": "GOLD"}}},
        {"name": "Gem", "rect": {"position": [0, 200]}, "components": {"LocationItem": {"LocationEnum": "GEM"}}}]})");
    RxAnimator& coin = Panel(R"("moveIn": true, "moveInType": "LocationManager",
        "moveOut": true, "moveOutType": "LocationManager", "locationEnumOut": "GEM")");
    // Sharing the parent with the anchors puts the coin's position and theirs in the same
    // coordinates, so they can be compared directly.
    coin.GetTransform().SetParent(anchors.GetTransform(), Keep::Local);
    RunSeconds(1);

    coin.ResetAnimation(false);
    EXPECT_EQ(coin.GetRectTransform()->AnchoredPosition(), Vec2(10, 20)) << "no popup is open";

    // The anchors are found through the open popup, so they count only from here on. Before this
    // the coin falls back to its own place.
    root.ShowPopup<SettingPopup>(0, true)->locationManager = anchors;
    const Observable<Unit> flight = coin.IO_AnimatorInThenOut();
    // The coin jumps to its starting anchor when the motion is created, even before anyone
    // subscribes.
    EXPECT_EQ(coin.GetRectTransform()->AnchoredPosition(), Vec2(100, 0));
    FramesOf(flight);
    EXPECT_EQ(coin.GetRectTransform()->AnchoredPosition(), Vec2(0, 200));
}

}  // namespace
}  // namespace hearthline
