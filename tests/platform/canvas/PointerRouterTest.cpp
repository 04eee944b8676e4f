/*
 * Plays pointer and key input into the fake host and checks which control on a canvas reacts.
 * Press, Drag and Tap put events into host.input and run frames after each step, since the
 * controls respond while frames run and not when the event is queued. Most cases add a control
 * under the shared canvas, tap or drag around the middle of the screen, then look at the click
 * count or at the control's state.
 */
#include "platform/canvas/events/PointerRouter.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollArea.h"
#include "platform/canvas/controls/Toggle.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

const Vec2 kMiddle(270, 480);
const Vec2 kCorner(10, 10);

class PointerRouterTest : public RuntimeTest {
protected:
    SceneObject& Add(std::string_view json) { return Scenes::Build(json, canvas.GetTransform()); }

    /// A button in the middle of the screen that counts its clicks.
    Button& AddButton() {
        Button& button = *Add(R"({"components": {"Button": {}},
            "children": [{"components": {"Image": {"raycastTarget": true}}}]})")
                              .GetComponent<Button>();
        button.OnClick([this] { ++clicks; });
        return button;
    }

    void Press(Vec2 point) {
        host.input.Press(point);
        RunFrames();
    }

    // Press, move and release get frames of their own, so the controls see the pointer at both
    // ends of the way.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        host.input.Move(to);
        RunFrames();
        host.input.Release();
        RunFrames();
    }

    void Tap(Vec2 point) { Drag(point, point); }

    Canvas& canvas = Build<Canvas>(R"({"rect": "fill", "components": {"Canvas": {}, "PointerRaycaster": {}}})");
    int clicks = 0;
};

TEST_F(PointerRouterTest, AClickNeedsBothPressAndReleaseOnTheButton) {
    Button& button = AddButton();
    // One press leaves the button before its release, the next starts outside and ends on it.
    // Neither counts.
    Drag(kMiddle, kCorner);
    Drag(kCorner, kMiddle);
    Press(kMiddle);
    EXPECT_TRUE(button.IsPressed());
    // Cancelling lets go of the button without a click, though the pointer is still over it.
    host.input.Cancel();
    RunFrames();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);

    // The button reaches 50 to each side of the middle, so a release 30 away is still on it and
    // the movement does not spoil the click.
    Drag(kMiddle, kMiddle + Vec2(30, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, EachSwitchKeepsClicksFromAButton) {
    Button& button = AddButton();
    auto& group = button.Object().AddComponent<CanvasGroup>();
    // Each entry turns off one thing that a click depends on, from the button itself to the canvas
    // and its raycaster. The last one shrinks the button to nothing.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button.interactable = on; },
        [&](bool on) { group.blocksRaycasts = on; },
        [&](bool on) { canvas.SetEnabled(on); },
        [&](bool on) { canvas.GetComponent<PointerRaycaster>()->SetEnabled(on); },
        [&](bool on) { button.GetTransform().SetLocalScale(Vec3(on ? 1 : 0)); },
    };
    for (const auto& set : switches) {
        clicks = 0;
        set(false);
        Tap(kMiddle);
        set(true);
        Tap(kMiddle);
        // One click in all: none from the tap while switched off, one from the tap after switching
        // on again. A switch that did not recover would leave 0.
        EXPECT_EQ(clicks, 1) << "switch " << &set - switches;
    }
}

TEST_F(PointerRouterTest, TheFrontmostTargetShieldsWhatLiesBehindIt) {
    // The shield covers the screen and is fully transparent, yet it takes the pointer, because
    // raycastTarget decides and not the colour. Its sorting order of -1 puts it behind the button
    // at first.
    SceneObject& shield = Add(R"({"rect": "fill", "components": {
        "Canvas": {"overrideSorting": true, "sortingOrder": -1}, "Image": {"raycastTarget": true, "color": "#00000000"}}})");
    AddButton();
    // Added last and therefore in front, but without raycastTarget, so the pointer passes through
    // it.
    Add(R"({"rect": "fill", "components": {"Image": {}}})");
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    // Raising the order above the parent canvas brings the shield to the front, and the count
    // stays at 1.
    shield.GetComponent<Canvas>()->sortingOrder = 1;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PointerRouter::HitAt(kMiddle), &shield);
}

TEST_F(PointerRouterTest, AHandlerMayDestroyItsButton) {
    Button& button = AddButton();
    // This handler runs after the counting one and destroys the button in the middle of its own
    // click. The router must not touch the button afterwards, and the second tap finds nothing to
    // click.
    button.OnClick([&] { button.Object().Destroy(); });
    Tap(kMiddle);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, DraggingAListScrollsItWithinItsEdgesInsteadOfClicking) {
    ScrollArea& area = *Add(R"({"rect": {"size": [200, 200]},
        "components": {"ClipMask": {}, "ScrollArea": {"content": "Content", "inertia": false}},
        "children": [{"name": "Content", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [200, 400]},
                      "components": {"Image": {"raycastTarget": true}, "Button": {}}}]})")
                            .GetComponent<ScrollArea>();
    area.content->GetComponent<Button>()->OnClick([this] { ++clicks; });
    std::vector<float> heights;
    area.onValueChanged.Subscribe([&](Vec2 position) { heights.push_back(position.y); });

    // The list reaches 100 below the middle. Its content goes on further down, but the mask hides
    // that part, so a tap 150 below must not reach the content's button.
    Tap(kMiddle - Vec2(0, 150));
    Drag(kMiddle, kMiddle + Vec2(30, 50));
    Drag(kMiddle, kMiddle + Vec2(0, 400));
    EXPECT_EQ(clicks, 0);
    // The content is 400 high in a window of 200, which leaves 200 to scroll. The position is 1 at
    // the top, 1 - 50 / 200 = 0.75 after the first drag, and 0 once the drag by 400 has been
    // stopped at the edge.
    EXPECT_THAT(heights, testing::ElementsAre(1, 0.75F, 0));
    // The sideways 30 of the first drag has no effect, since content and window are equally wide.
    EXPECT_EQ(area.content->AnchoredPosition(), Vec2(0, 200));

    area.inertia = true;
    Drag(kMiddle, kMiddle - Vec2(0, 20));
    RunSeconds(1);
    // The drag alone takes the content from 200 to 180. Getting below 150 needs the glide after
    // the release.
    EXPECT_LT(area.content->AnchoredPosition().y, 150);
}

TEST_F(PointerRouterTest, AToggleAnnouncesChangesOnly) {
    Toggle& toggle = *Add(R"({"components": {"Image": {"raycastTarget": true}, "Toggle": {}}})").GetComponent<Toggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.Subscribe([&](bool on) { heard.push_back(on); });

    Tap(kMiddle);
    // The tap has already switched it on, so this call changes nothing and is not announced.
    toggle.SetOn(true);
    toggle.SetOn(false);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(PointerRouterTest, AnInputFieldTakesKeysWhileItHasTheFocus) {
    InputField& field = *Add(R"({"components": {"Image": {"raycastTarget": true},
        "InputField": {"text": "10", "digitsOnly": true, "characterLimit": 3}}})")
                             .GetComponent<InputField>();
    // Typed before the field has the focus, so this key is lost.
    host.input.Type("7");
    RunFrames();
    Tap(kMiddle);
    host.input.PressKey(Key::Backspace);
    host.input.Type("2x34");
    RunFrames();
    // Backspace turns "10" into "1". Then 2 is taken, x is no digit, 3 fills the limit of three
    // characters, and 4 no longer fits.
    EXPECT_EQ(field.text, "123");
}

TEST_F(PointerRouterTest, ADropdownOpensAndTakesTheClickedRow) {
    Dropdown& dropdown = *Add(R"({"components": {"Image": {"raycastTarget": true},
            "Dropdown": {"caption": "Caption", "list": "List", "rowTemplate": "List/Row"}},
        "children": [{"name": "Caption", "components": {"Text": {}}},
            {"name": "List", "rect": {"position": [0, -200]}, "components": {"VerticalLayoutGroup": {}}, "children": [
                {"name": "Row", "active": false, "components": {"Text": {"raycastTarget": true}, "Button": {}}}]}]})")
                              .GetComponent<Dropdown>();
    // The rows are made from the inactive template, which stays hidden itself; the options have to
    // be set before the list is opened.
    dropdown.SetOptions({"first", "second"});

    Tap(kMiddle);
    Tap(kMiddle - Vec2(0, 250));
    // Choices count from 0, so the second row is 1. Taking it also updates the caption and closes
    // the list.
    EXPECT_EQ(dropdown.Chosen(), 1);
    EXPECT_EQ(dropdown.caption->text, "second");
    EXPECT_FALSE(dropdown.list->IsActive());
}

}  // namespace
}  // namespace hearthline
