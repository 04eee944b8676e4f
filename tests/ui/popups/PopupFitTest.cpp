/*
 * Measures drawn boxes to check that popups and dialogs keep to the room they are given. The first
 * three tests play a script on the phone sizes of `kPhones`, read the boxes out of the state text
 * and compare them with the screen and its insets; an empty problem text means a pass. The others
 * build a bare popup of 200 by 200 with a single part and measure in units of that popup, so the
 * scale of the screen drops out. Fitting happens as frames run, so a box is read only after a
 * wait.
 */
#include "animation/animators/RxIdleAnimator.h"
#include "data/player/PlayerDataController.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/core/Time.h"
#include "platform/host/Screen.h"
#include "support/PhoneTest.h"
#include "support/UiTest.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/dialogs/RewardDialogs.h"
#include "ui/layout/DrawnBox.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/GameOverPopup.h"
#include "ui/popups/WinPopup.h"
#include "ui/rewards/SubcriptionRewardManagerPopup.h"
#include "ui/screens/ScreenRoot.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

namespace hearthline {
namespace {

/// The smallest phone upright and on its side, a phone 360 dp tall with a gesture bar and a notch on the left, and one
/// with a notch on either side.
constexpr Phone kPhones[] = {
    {"SmallestUpright", "360x640", "0,0,0,0"},
    {"Smallest", "640x360", "0,0,0,0"},
    {"ShortWithBar", "740x360", "0,0,20,30"},
    {"NotchedBothSides", "844x390", "0,47,21,47"},
};

/// `[x, y, width, height]` from the top left, as the state gives a box.
using Box = std::array<int, 4>;

// Counts the numbers that were read, so a text without a box, or one that breaks off early, gives
// nothing instead of a box of zeros. "[10,20,300,400]" gives a left edge of 10 and, in
// `Misplaced`, a right edge of 310 and a bottom of 420.
std::optional<Box> ParseBox(const std::string& text) {
    Box box{};
    if (std::sscanf(text.c_str(), "[%d,%d,%d,%d]", &box[0], &box[1], &box[2], &box[3]) != 4) return std::nullopt;
    return box;
}

// Runs once for each phone in `kPhones`.
class PopupFitTest : public PhoneTest {
public:
    // Public because the lambdas in a test hold the fixture as a `PopupFitTest&`; a protected
    // member of the base could not be called through that reference from the test's own class.
    void Script(const std::string& lines) { Play(lines); }

protected:
    // One row of the table below. `open` only asks for the cover, `shown` waits until it is there,
    // and `close` has to clear the way for the next row.
    struct Cover {
        const char* name;
        /// A script line that waits for it, once it has been asked for.
        const char* shown;
        std::function<void(PopupFitTest&)> open;
        std::function<void(PopupFitTest&)> close;
    };

    /// What of the topmost popup or dialog lies outside the safe area or reaches down onto the banner; empty when
    /// it is whole in its room.
    std::string Misplaced() const {
        // Both boxes come from the state text, so a missing one is reported as a problem with the
        // raw text instead of passing as a fit.
        const std::optional<Box> box = ParseBox(State("popupBox"));
        const std::optional<Box> banner = ParseBox(State("bannerBox"));
        if (!box) return "no box: " + State("popupBox");
        if (!banner) return "no banner: " + State("bannerBox");

        // Read anew at each call, since a test may turn the phone between two calls.
        const Insets insets = Screen::SafeInsets();
        const int left = (*box)[0];
        const int top = (*box)[1];
        // The far edges are the first pixel past the box, which is why they are compared with `>`:
        // on a screen 740 wide without a right inset, an edge at 740 still fits and one at 741
        // does not.
        const int right = left + (*box)[2];
        const int bottom = top + (*box)[3];
        std::string problems;
        if (left < insets.left) problems += " left of the safe area;";
        if (top < insets.top) problems += " above the safe area;";
        if (right > Screen::Width() - insets.right) problems += " right of the safe area;";
        if (bottom > Screen::Height() - insets.bottom) problems += " below the safe area;";
        // y grows downwards, so the banner's top edge is the lowest that the popup may reach;
        // touching it is allowed.
        if (bottom > (*banner)[1]) problems += " on the banner;";
        // The problems are gathered, not returned at the first, so one failure tells about all the
        // sides at once, with the box in front.
        return problems.empty() ? "" : State("popupBox") + problems;
    }

    // Looks the root up at each call and dereferences it, so a test must have played far enough
    // for the root to exist.
    static ScreenRoot& Root() { return *ScreenRoot::Instance; }
    static MyDialogController& Dialogs() { return *Root().dialogController; }
};

TEST_P(PopupFitTest, EveryPopupAndDialogIsWholeInsideTheSafeAreaAndAboveTheBanner) {
    // Instantly, so that no popup is still moving out when the next cover is asked for.
    const auto closePopup = [](PopupFitTest&) { Root().CloseAllPopupInstantly(); };
    const auto closeDialog = [](PopupFitTest&) { Dialogs().CloseAll(); };
    const Cover covers[] = {
        {"the tutorial's card", "until popup ConfirmPopup 2", [](auto&) { Root().ShowPopup<ConfirmPopup>(); },
         closePopup},
        {"the pause", "until popup PausePopup 2", [](auto& t) { t.Script("tap btn_Pause"); },
         [](auto& t) { t.Script("tap btn_Resume"); }},
        {"the settings", "until popup SettingPopup 2", [](auto& t) { t.Script("tap btn_show_popup_Setting"); },
         closePopup},
        {"the privacy notice", "until popup PolicyPopup 2",
         [](auto&) { Root().ShowPopup(InScreenPopupEnum::Policy, 0, false); }, closePopup},
        {"the rating", "until popup RateUsPopup 2",
         [](auto&) { Root().ShowPopup(InScreenPopupEnum::RateUs, 0, false); }, closePopup},
        {"the victory", "until popup WinPopup 2", [](auto&) { Root().ShowPopup<WinPopup>(); }, closePopup},
        {"the defeat", "until popup GameOverPopup 2", [](auto&) { Root().ShowPopup<GameOverPopup>(); }, closePopup},
        {"the daily gems", "until popup SubcriptionRewardManagerPopup 2",
         [](auto&) { Root().ShowPopup<SubcriptionRewardManagerPopup>(SubcriptionRewardManagerPopup::kPopupLevel); },
         closePopup},
        {"a message", "until dialog DialogMessage 2", [](auto&) { Dialogs().ShowMessage("Sure?", [] {}); },
         closeDialog},
        {"the gift's reward", "until dialog DialogReward 2", [](auto& t) { t.Script("tap btn_daily_gift"); },
         closeDialog},
        {"a list of rewards", "until dialog DialogRewards 2",
         [](auto&) {
             Dialogs().ShowReward(std::vector{ClaimedProduct(Quantity::Gold, 100), ClaimedProduct(Quantity::Gem, 5)});
         },
         closeDialog},
        {"a counted reward", "until dialog DialogAddCurrency 2",
         [](auto&) { Dialogs().ShowRecount(ClaimedProduct(Quantity::Gold, 100)); }, closeDialog},
        {"what a reward is", "until dialog DialogQuantityPreview 2",
         [](auto&) { Dialogs().GetScreen<DialogQuantityPreview>().Show(Product(Quantity::Gold, 100)); }, closeDialog},
    };

    // The level is set between the two waits, so it is in place by the time the game reports that
    // it is ready.
    Play("wait 0.1");
    PlayerDataController::PlayerData().currentLevel.Set(6);
    Play("until ready true");
    for (const Cover& cover : covers) {
        // Names the cover in any failure below, as the check itself is the same for all rows.
        SCOPED_TRACE(cover.name);
        cover.open(*this);
        // Long enough to have come in whole, short enough that a counted reward has not yet flown off.
        Play(std::string(cover.shown) + "\nwait 0.6");
        // A plain expectation, so that one cover that does not fit does not keep the rest from
        // being measured. Comparing with the empty string prints the problems.
        EXPECT_EQ(Misplaced(), "");

        cover.close(*this);
        // The next row may tap a button of the game, which needs the cover to be gone first.
        Play("until ready true 3");
    }
}

// Measures the card twice, before and after the strip comes in, and compares the two widths. The
// strip must come later than 1 s and no later than 3 s after the popup is up, or one of the two
// assertions on it stops the test.
TEST_P(PopupFitTest, TheVictorysPromotionComesAfterItAndFitsWithItAndItsConfettiIsLeftOut) {
    // Where the room is short, the card may give up a little of its size to the strip, and no more.
    constexpr float kLeastKept = 0.9F;
    // Applies to the shorter side: a button of 200 by 40 dp would fail.
    constexpr float kLeastTouchDp = 48;
    // Finds the part again at each call and gives its box in screen pixels. The path starts below
    // the popup and must exist, as the result is dereferenced unchecked.
    const auto drawn = [](std::string_view path) {
        return ScreenBox(*Scenes::Find("WinPopup", Inactive::Skip)->Find(path)->GetRectTransform());
    };

    Play("wait 0.1");
    PlayerDataController::PlayerData().currentLevel.Set(6);
    Play("until ready true");
    Root().ShowPopup<WinPopup>();
    Play("until popup WinPopup 2\nwait 1");
    // Has to stop the test: with the strip already there, the width taken next would not be that
    // of the card alone.
    ASSERT_FALSE(Scenes::Find("Strip", Inactive::Skip)) << "the promotion comes later";
    const Rect alone = drawn("Panel");

    Play("wait 2");
    ASSERT_TRUE(Scenes::Find("Strip", Inactive::Skip)) << "the promotion has come";
    // Gives the strip time to come in and the card time to make room for it.
    Play("wait 0.6");
    // The confetti has to be there while the box is checked; otherwise the next line would pass
    // without showing that it is left out.
    EXPECT_TRUE(Scenes::Find("Burst", Inactive::Skip) && Scenes::Find("Drift", Inactive::Skip));
    EXPECT_EQ(Misplaced(), "");
    // A card 300 wide on its own must still be at least 270 wide.
    EXPECT_GE(drawn("Panel").width, alone.width * kLeastKept) << "the card once its promotion has come";
    const Rect button = drawn("Panel/btn_NextGame");
    EXPECT_GE(std::min(button.width, button.height) / Screen::PixelsPerDp(), kLeastTouchDp);
}

// Turns the phone while a card is open and then back. The box must end up the same to the pixel,
// so no shrinking from the turned state may stay behind.
TEST_P(PopupFitTest, ACardTurnedAroundAndBackStandsAsIfItHadBeenMadeThere) {
    // Nothing here asks for the card or sets a level: it comes up by itself from the start state.
    Play("until popup ConfirmPopup\nwait 1");
    const std::string first = State("popupBox");

    // Copied before the host is changed, because the way back needs the old values.
    const glm::ivec2 size = session.host.screenSize;
    const Insets insets = session.host.safeInsets;
    // Width and height change places: 360 by 640 becomes 640 by 360. The insets are dropped with
    // it, as they belong to sides of the upright or sideways phone.
    session.host.screenSize = {size.y, size.x};
    session.host.safeInsets = {};
    Play("wait 0.5");
    EXPECT_EQ(Misplaced(), "") << "turned";

    session.host.screenSize = size;
    session.host.safeInsets = insets;
    Play("wait 0.5");
    EXPECT_EQ(State("popupBox"), first);
}

// Three tests on four phones make twelve runs, named by `PhoneName`.
INSTANTIATE_TEST_SUITE_P(Phones, PopupFitTest, testing::ValuesIn(kPhones), PhoneName);

/// A popup with room for 200 by 200 and one part of 100 by 100 in its middle.
class PopupPartsTest : public UiTest {
protected:
    // With a margin of 0 the room is the popup's own rectangle, so the tests can reckon with a
    // plain 200. The frames at the end let the first fitting happen.
    PopupPartsTest() {
        Scenes::Build(R"({"rect": "fill", "components": {"Canvas": {}}, "children": [{"name": "Popup",
            "rect": {"size": [200, 200]}, "components": {"PopupFit": {"margin": 0}},
            "children": [{"name": "Part", "rect": {"size": [100, 100]}, "components": {"Image": {}}}]}]})");
        RunFrames();
    }

    // Hides the type of the same name inside this class, which is why the type is written
    // `hearthline::Rect` here.
    static RectTransform& Rect(std::string_view name) { return *Find(name).GetRectTransform(); }

    /// How far a part is drawn past the popup's room, in units of the popup at rest; 0 when it is inside.
    static float Overflow(std::string_view name) {
        const hearthline::Rect room = ScreenBox(Rect("Popup"));
        const hearthline::Rect part = ScreenBox(Rect(name));
        // Takes the worse of the two opposite sides on each axis; a negative value means there is
        // space left. With a room drawn 100 pixels wide and a part 30 pixels past its edge, the
        // result is 30 * 200 / 100 = 60.
        const Vec2 over = glm::max(room.Min() - part.Min(), part.Max() - room.Max());
        return std::max({over.x, over.y, 0.0F}) * 200 / room.width;
    }

    /// The part's width as drawn, in units of the popup at rest.
    static float DrawnWidth(std::string_view name) {
        // Dividing by the popup's drawn width cancels a scale that both share, so only the part's
        // own shrinking shows.
        return ScreenBox(Rect(name)).width * 200 / ScreenBox(Rect("Popup")).width;
    }
};

// Waits well past the settling first, so it is the new part, and later the move, that must set the
// fitting going again. At 400 wide in a room of 200, `Late` has to be drawn at half its size.
TEST_F(PopupPartsTest, APartMadeOrMovedAfterThePopupSettledIsFittedAgain) {
    RunSeconds(3);
    SceneObject& late = SceneObject::Create("Late", Rect("Popup"));
    late.AddComponent<Image>();
    Rect("Late").SetSize({400, 50});
    RunFrames(2);
    EXPECT_NEAR(DrawnWidth("Late"), 200, 0.5F);
    EXPECT_NEAR(Overflow("Late"), 0, 0.5F);

    RunSeconds(3);
    // Without a new fit the part would end 300 + 50 = 350 from the middle, where the room ends at
    // 100.
    Rect("Part").SetAnchoredPosition({300, 0});
    RunFrames(2);
    EXPECT_NEAR(Overflow("Part"), 0, 0.5F) << "moved by something else";
}

// A change of size alone is followed only while the popup settles, unlike a new or moved part in
// the test above. Game time is held, so the settling can only end if it runs on real time.
TEST_F(PopupPartsTest, WhatItDrawsIsMeasuredForAWhileOfRealTimeAndThenLeftAlone) {
    // As under a popup that pauses the game.
    const Time::Hold still;
    RunSeconds(1);
    Rect("Part").SetSize({400, 100});
    RunFrames(2);
    // The part of 400 is drawn at half size to fit into 200.
    EXPECT_NEAR(DrawnWidth("Part"), 200, 0.5F) << "grown while it settles";

    RunSeconds(1);
    Rect("Part").SetSize({800, 100});
    RunFrames(2);
    // The scale of one half from before is kept: 800 * 0.5 = 400, although that is wider than the
    // room.
    EXPECT_NEAR(DrawnWidth("Part"), 400, 0.5F) << "grown once it has settled";
}

TEST_F(PopupPartsTest, WhatAClipMaskHidesTakesNoRoomAndIsNotCountedAsDrawn) {
    // As a picture slides through the window of a tile.
    Find("Part").AddComponent<ClipMask>();
    SceneObject& hidden = SceneObject::Create("Hidden", Rect("Part"));
    hidden.AddComponent<Image>();
    Rect("Hidden").SetSize({100, 100});
    // Puts the child from 250 to 350 below the middle, wholly outside the part that masks it,
    // which ends at 50. If it counted, the part would have to shrink to fit it into the room.
    Rect("Hidden").SetAnchoredPosition({0, -300});
    RunFrames(2);
    EXPECT_NEAR(DrawnWidth("Part"), 100, 0.5F);

    const hearthline::Rect part = ScreenBox(Rect("Part"));
    // Measured from the popup down, so the hidden picture is among its descendants and would
    // stretch the box downwards if it were not clipped.
    const std::optional<hearthline::Rect> drawn = DrawnBox(Find("Popup"));
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(drawn->y, part.y, 0.5F);
    EXPECT_NEAR(drawn->height, part.height, 0.5F);
}

// A square of side 200 sweeps a circle as wide as its diagonal, 200 * 1.414 = 283. To keep that
// within 200, its side must be drawn at about 141, whatever its angle at the moment.
TEST_F(PopupPartsTest, APartThatTurnsCountsWithAllTheRoomItsTurnSweeps) {
    Rect("Part").SetSize({200, 200});
    Find("Part").AddComponent<RxIdleAnimator>().Rotate = true;
    RunFrames(2);
    EXPECT_NEAR(DrawnWidth("Part"), 200 / std::sqrt(2.0F), 0.5F);
}

}  // namespace
}  // namespace hearthline
