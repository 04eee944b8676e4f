#include "data/player/PlayerDataController.h"
#include "platform/canvas/CanvasItems.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/text/Text.h"
#include "platform/host/Screen.h"
#include "support/PhoneTest.h"
#include "ui/popups/PopupMessage.h"
#include "ui/screens/ScreenRoot.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::IsEmpty;

/// Half a pixel, for rounding.
constexpr float kSlack = 0.5F;

/// A phone upright with a notch and a gesture bar, and one on its side with the notch on the left.
constexpr Phone kPhones[] = {{"Upright", "720x1600", "90,0,60,0"}, {"OnItsSide", "1600x720", "0,40,30,90"}};

Rect ScreenRect(const RectTransform& rect) {
    const Vec2 a = rect.TransformPoint(Vec3(rect.LocalRect().Min(), 0));
    const Vec2 b = rect.TransformPoint(Vec3(rect.LocalRect().Max(), 0));
    const Vec2 low = glm::min(a, b);
    const Vec2 high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()) + kSlack;
    const Vec2 high = glm::min(a.Max(), b.Max());
    return low.x < high.x && low.y < high.y;
}

bool IsUnder(const SceneObject& object, const std::string& name) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->Name() == name) return true;
    }
    return false;
}

/// What a player must see or touch: a touchable graphic, or a text with something in it, that is not faded out.
/// A graphic as wide or as tall as the screen is a backdrop.
std::vector<const CanvasItem*> Essentials() {
    const Vec2 screen = Screen::Size();
    std::vector<const CanvasItem*> essentials;
    for (const CanvasItem& item : CollectCanvasItems()) {
        const auto* label = dynamic_cast<const Label*>(item.graphic);
        const bool matters = item.catchesPointer || (label && !label->text.empty());
        const Vec2 size = ScreenRect(*item.graphic->GetRectTransform()).Size();
        const bool isBackdrop = size.x >= screen.x - kSlack || size.y >= screen.y - kSlack;
        if (matters && !isBackdrop && item.appearance.tint.a > 0) essentials.push_back(&item);
    }
    return essentials;
}

/// The essentials that reach into the bands along the edges that the insets hide.
std::vector<std::string> UnderInsets() {
    const Vec2 screen = Screen::Size();
    const Insets insets = Screen::SafeInsets();
    const Rect safe{insets.left - kSlack, insets.bottom - kSlack, screen.x - insets.left - insets.right + 2 * kSlack,
                    screen.y - insets.bottom - insets.top + 2 * kSlack};

    std::vector<std::string> hidden;
    for (const CanvasItem* item : Essentials()) {
        const Rect rect = ScreenRect(*item->graphic->GetRectTransform());
        if (!safe.Contains(rect.Min()) || !safe.Contains(rect.Max())) hidden.push_back(item->graphic->Object().Name());
    }
    return hidden;
}

/// The essentials under the object of this name that the shown objects of the other name lie over.
std::vector<std::string> Covered(const std::string& below, const std::string& cover) {
    const std::vector<const CanvasItem*> essentials = Essentials();
    std::vector<std::string> covered;
    for (auto item = essentials.begin(); item != essentials.end(); ++item) {
        if (!IsUnder((*item)->graphic->Object(), below)) continue;

        const Rect rect = ScreenRect(*(*item)->graphic->GetRectTransform());
        for (auto over = item + 1; over != essentials.end(); ++over) {
            const bool covers = IsUnder((*over)->graphic->Object(), cover) &&
                                Overlap(rect, ScreenRect(*(*over)->graphic->GetRectTransform()));
            if (covers) covered.push_back((*item)->graphic->Object().Name());
        }
    }
    return covered;
}

class SafeAreaTest : public PhoneTest {};

TEST_P(SafeAreaTest, TheTutorialItsPopupAndTheToastKeepClearOfTheInsetsAndTheHud) {
    Play("until popup ConfirmPopup");
    EXPECT_THAT(UnderInsets(), IsEmpty()) << "the first popup";

    Play(R"(tap btn_confirm
            until ready true
            wait 1)");
    EXPECT_THAT(UnderInsets(), IsEmpty()) << "the first step";
    EXPECT_THAT(Covered("PlayScreen", "Caption"), IsEmpty());

    ScreenRoot::Instance->popupMessage->ShowMessage("Maximum line limit is reached!");
    Play("wait 0.5");
    EXPECT_THAT(UnderInsets(), IsEmpty()) << "the toast";
}

TEST_P(SafeAreaTest, TheHudBoostersBannerPopupsAndDialogsKeepClearOfTheInsets) {
    Play("wait 0.1");
    PlayerDataController::PlayerData().currentLevel.Set(6);

    Play("until ready true");
    EXPECT_THAT(UnderInsets(), IsEmpty()) << "a level with its boosters and the banner";

    Play(R"(tap btn_Pause
            until popup PausePopup 2)");
    EXPECT_THAT(UnderInsets(), IsEmpty()) << "the pause popup";

    Play(R"(tap btn_Resume
            until ready true 2
            tap btn_daily_gift
            until dialog DialogReward 2)");
    EXPECT_THAT(UnderInsets(), IsEmpty()) << "a dialog";
}

INSTANTIATE_TEST_SUITE_P(Phones, SafeAreaTest, testing::ValuesIn(kPhones), PhoneName);

}  // namespace
}  // namespace hearthline
