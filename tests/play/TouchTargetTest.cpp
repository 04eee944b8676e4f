/*
 * Plays through the first popup, a level, the pause popup, the settings and a dialog, and at each
 * stop demands that no control is too small to touch. SmallControls measures what is on the screen
 * at that moment, so each Play must have waited for its popup first. The whole walk is one test
 * that runs once for each screen size in the list at the end.
 */
#include "data/player/PlayerDataController.h"
#include "platform/canvas/CanvasItems.h"
#include "platform/canvas/controls/Control.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/host/Screen.h"
#include "platform/host/desktop/SizeOption.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace hearthline {
namespace {

using testing::IsEmpty;

// In dp, so SmallControls divides pixels by Screen::PixelsPerDp before it compares.
constexpr float kLeastTouchDp = 48;

// The search starts at the object itself and climbs to the root, so a control at any depth below
// an object named Debug is left out.
bool IsDebugTool(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->Name() == "Debug") return true;
    }
    return false;
}

/// The shown controls whose shorter side is under a finger's size, with that side in dp. The developers' tools are
/// left out.
std::map<std::string, float> SmallControls() {
    // Keyed by name, so of two small controls with one name only the later side is kept; the map
    // is still not empty, which is what the tests ask.
    std::map<std::string, float> small;
    for (const CanvasItem& item : CollectCanvasItems()) {
        const Ref<Control> control = item.graphic->Object().GetComponentInParent<Control>();
        if (!item.catchesPointer || !control || IsDebugTool(control->Object())) continue;

        const RectTransform& rect = *control->GetRectTransform();
        // Both corners go through the transform, so the scale of the parents counts. The absolute
        // value keeps a mirrored control from having a negative size. At 2 pixels a dp, a side of
        // 90 pixels is 45 dp and is reported, while 100 pixels are 50 dp and pass.
        const Vec2 a = rect.TransformPoint(Vec3(rect.LocalRect().Min(), 0));
        const Vec2 b = rect.TransformPoint(Vec3(rect.LocalRect().Max(), 0));
        const Vec2 size = glm::abs(b - a) / Screen::PixelsPerDp();
        const float side = std::min(size.x, size.y);
        if (side < kLeastTouchDp) small[control->Object().Name()] = side;
    }
    return small;
}

class TouchTargetTest : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor, so the size is in place before the test's first Play.
    TouchTargetTest() { session.host.screenSize = ParseScreenSize(GetParam()); }
};

TEST_P(TouchTargetTest, EveryControlIsAtLeastAFingerWide) {
    Play("until popup ConfirmPopup");
    EXPECT_THAT(SmallControls(), IsEmpty()) << "the first popup";

    Play("wait 0.1");
    PlayerDataController::PlayerData().currentLevel.Set(6);
    Play("tap btn_confirm\nuntil ready true");
    EXPECT_THAT(SmallControls(), IsEmpty()) << "a level with its boosters and the banner";

    Play("tap btn_Pause\nuntil popup PausePopup 2");
    EXPECT_THAT(SmallControls(), IsEmpty()) << "the pause popup";

    Play("tap btn_Resume\nuntil ready true 2\ntap btn_show_popup_Setting\nuntil popup SettingPopup 2\nwait 1");
    EXPECT_THAT(SmallControls(), IsEmpty()) << "the settings";

    Play("tap btn_close\nuntil ready true 2\ntap btn_daily_gift\nuntil dialog DialogReward 2\nwait 1");
    EXPECT_THAT(SmallControls(), IsEmpty()) << "a dialog";
}

/// Landscape, a phone on its side at one pixel a dp, and a tablet.
INSTANTIATE_TEST_SUITE_P(Screens, TouchTargetTest, testing::Values("960x540", "740x360", "768x1024"),
                         [](const auto& screen) {
                             // The name becomes part of the test's name and must be unique:
                             // 960x540 gives Screen960_540.
                             std::string name = screen.param;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return "Screen" + name;
                         });

}  // namespace
}  // namespace hearthline
