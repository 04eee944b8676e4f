/*
 * Feeds numbers, switches and fractions into the binding actions and checks what the interface
 * shows: texts, sprites, active states, transparency and width. Most tests build one object from
 * JSON, call `OnChanged` on its action and read a neighbouring component. Others follow a value on
 * to further actions, through a broadcast or from a reactive property. Wrongly set up actions are
 * expected to write to the log and carry on.
 */
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/scene/Resources.h"
#include "support/UiTest.h"
#include "ui/binding/Bindings.h"
#include "ui/binding/actions/IndexTextActions.h"

namespace hearthline {
namespace {

using BindingActionsTest = UiTest;

/// The first `T` on a new rectangle with these components and children.
template <class T>
T& With(const std::string& components, const std::string& children = "") {
    // Both arguments are pasted in as raw JSON members, so several components or children have to
    // be joined by commas. The object gets a rectangle even when neither argument asks for
    // anything.
    const std::string json = R"({"rect": {}, "components": {)" + components + R"(}, "children": [)" + children + "]}";
    return *Scenes::Build(json).GetComponent<T>();
}

BaseIndexBindingAction& IndexAction(const std::string& components, const std::string& children = "") {
    return With<BaseIndexBindingAction>(components, children);
}

std::string Readout(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": {"Text": {}, "IndexBindingTextChange": {}}})";
}

TEST_F(BindingActionsTest, ATextShowsTheComputedValueThroughItsFormat) {
    // A divisor of 0 means no division: 7 mod 3 is 1. Negative values round towards zero, so -7 /
    // 2 shows -3 and -5 mod 4 shows -1. Adding 1 to the largest 32-bit integer must show
    // 2147483648, so the sum needs a wider type. The upper bound belongs to the range, since 3 is
    // still shown as 3. Tag removal takes `<b>` and `</b>` away but keeps the lone `<`.
    const std::tuple<std::string, int, std::string> cases[] = {
        {R"("divide": 0, "mod": 3)", 7, "1"},
        {R"("divide": 2, "mod": 3)", 7, "0"},
        {R"("divide": 2)", -7, "-3"},
        {R"("mod": 4)", -5, "-1"},
        {R"("numberAdd": 1, "toStringFormat": "D3", "displayFormat": "No. {0}")", 4, "No. 005"},
        {R"("numberAdd": 1)", 2147483647, "2147483648"},
        {R"("from": 1, "to": 3, "whenOutOfRange": "none")", 3, "3"},
        {R"("from": 1, "to": 3, "whenOutOfRange": "none")", 0, "none"},
        {R"("removeHtmlTag": true, "displayFormat": "<b>{0}</b> < 9")", 4, "4 < 9"},
    };
    for (const auto& [fields, value, text] : cases) {
        auto& action = IndexAction(R"("RichText": {}, "IndexBindingTextChange": {)" + fields + "}");
        action.OnChanged(value);
        EXPECT_EQ(action.GetComponent<RichText>()->text, text) << fields;
    }
}

TEST_F(BindingActionsTest, OthersGetTheRawValueAndAnEmptyEntryIsSkipped) {
    auto& action =
        IndexAction(R"("BaseIndexBindingAction": {"divide": 2, "others": ["Raw"], "othersComputed": ["Half"]})",
                    Readout("Raw") + "," + Readout("Half"));
    // The empty entry goes in front, so `Raw` is reached only if the loop carries on after it.
    // `Raw` then gets 9 itself, and `Half` gets 9 / 2 = 4.
    action.others.insert(action.others.begin(), nullptr);
    action.OnChanged(9);

    EXPECT_EQ(LabelOf("Raw"), "9");
    EXPECT_EQ(LabelOf("Half"), "4");
    EXPECT_EQ(Logged("Others null on"), 1);
}

TEST_F(BindingActionsTest, AReplayShowsEvenTheVeryFirstValueAgain) {
    Scenes::Build(Readout("Number"));
    auto& action = Find<BaseIndexBindingAction>("Number");
    action.OnChanged(7);
    // With the text wiped, a 7 can only come from the replay. Replaying is switched on after the 7
    // arrived, so the action must have kept the value regardless of that setting.
    Find<Text>("Number").text = "";

    action.reloadOnEnable = true;
    action.Object().SetActive(false);
    action.Object().SetActive(true);
    EXPECT_EQ(LabelOf("Number"), "7");
}

TEST_F(BindingActionsTest, AConditionDecidesWhetherTheObjectShows) {
    // Character number n of a pattern is the state after value n. With `reverse` and `value` 1,
    // the values 0, 2, 3 and 4 would show, but the exception for 2 wins and gives `x--xx`. Two
    // `rectCopies` cover the indexes 0 and 1, and the object hides beyond them.
    const std::pair<std::string, std::string> shownFrom0To4[] = {
        {R"("IndexBindingSetActive": {"value": 1, "otherValues": [3]})", "-x-x-"},
        {R"("IndexBindingSetActive": {"value": 1, "reverse": true, "exceptInputs": [2]})", "x--xx"},
        {R"("IndexBindingSetActive": {"myEnumCondition": "Mod", "parameter": 2})", "x-x-x"},
        {R"("IndexBindingSetActiveList": {"items": [[".", 2]]})", "--x--"},
        {R"("AdsStateBindingAction": {"key": {"index": 1}, "reverse": true})", "x-xxx"},
        {R"("IndexBindingPosition": {"rectCopies": [{}, {}]})", "xx---"},
    };
    for (const auto& [component, expected] : shownFrom0To4) {
        auto& action = IndexAction(component);
        std::string shown;
        // One action goes through the whole range, so it also has to come back on after it has
        // hidden its own object.
        for (int value = 0; value <= 4; ++value) {
            action.OnChanged(value);
            shown += action.Object().IsActive() ? 'x' : '-';
        }
        EXPECT_EQ(shown, expected) << component;
    }
}

TEST_F(BindingActionsTest, TheLastValidConditionChoosesTheSprite) {
    // The comparison is strict: 0 is not above 0 and gets the default sprite. 3 meets the first
    // condition, and 6 meets both, where the later one wins. 9 is excepted from the second
    // condition and falls back to the first, so it shows digit 1 again.
    auto& action = IndexAction(R"("Image": {}, "IndexBindingConditionSprite": {"DefaultSprite": "Sprites/Digits/0",
        "Conditions": [{"Value": 0, "Sprite": "Sprites/Digits/1"}, {"Value": 5, "ExceptInputs": [9], "Sprite": "Sprites/Digits/2"}]})");

    for (const auto& [value, digit] : {std::pair(0, "0"), {3, "1"}, {6, "2"}, {9, "1"}}) {
        action.OnChanged(value);
        EXPECT_EQ(Resources::PathOf(action.GetComponent<Image>()->sprite.Get()),
                  std::string("Sprites/Digits/") + digit);
    }
}

TEST_F(BindingActionsTest, DigitSpritesShowTheLeadingDigits) {
    Scenes::Build(R"({"template": "Templates/Test/Widgets"})");
    auto& number = Find<ImageNumberText>("Digits");

    // The order of the values matters. 0 must leave one image although 305 has just used three,
    // 12345 is cut to the three images there are, and -1 must leave the 123 before it standing.
    for (const auto& [value, expected] : {std::pair(305, "305"), {0, "0"}, {12345, "123"}, {-1, "123"}}) {
        number.OnChanged(value);
        std::string shown;
        for (const Ref<Image>& image : number.Object().GetComponentsInChildren<Image>()) {
            // The sprite's path ends in its digit, so the last character is enough to read the
            // number back.
            shown += Resources::PathOf(image->sprite.Get()).back();
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(BindingActionsTest, AChildIsMadeForItsNumberOnceAndShownAlone) {
    // `One` already lies in the container, while `Two` waits outside it as an inactive template.
    auto& action = IndexAction(R"("LazyLocatorIndexBindingAction": {"_container": "Box", "_templates": ["Two"]})", R"(
        {"name": "Box", "children": [{"name": "One", "components": {"IndexScript": {"Index": 1}}}]},
        {"name": "Two", "active": false, "components": {"IndexScript": {"Index": 2}}})");

    action.OnChanged(2);
    // The repeated value must find the copy made by the first call, so the box holds `One` and a
    // single copy. The copy is active even though its template is not.
    action.OnChanged(2);
    EXPECT_EQ(Find("Box").ChildCount(), 2);
    EXPECT_TRUE(Find("Box").Child(1).IsActive());
    EXPECT_FALSE(IsShown("One"));

    // No child and no template has the index 3, so nothing is made and the child shown before is
    // hidden.
    action.OnChanged(3);
    EXPECT_FALSE(Find("Box").Child(1).IsActive());
}

TEST_F(BindingActionsTest, AMissingTargetABadIndexOrAZeroDivisorIsOnlyLogged) {
    const std::string components[] = {
        R"("IndexBindingTextList": {"texts": ["a"]}, "Text": {})",
        R"("IndexBindingMaterialChange": {"meshRenderer": "."}, "MeshRenderer": {})",
        R"("IndexBindingMusicPlay": {})",
        R"("IndexBindingSpriteChange": {})",
        R"("IndexBindingTextChange": {})",
        R"("IndexBindingTriggerAnimation": {})",
        R"("ImageNumberText": {})",
        R"("ToggleBindingSetInteracable": {})",
        R"("ToggleBindingChangeToggle": {})",
        R"("ToggleBindingTextChange": {})",
        R"("ProgressImageFillBinding": {})",
        R"("ProgressBlinkingBinding": {}, "CanvasGroup": {})",
    };
    for (const std::string& component : components) {
        const auto& view = With<BaseView>(component);
        // Clearing after the build keeps messages from loading out of the count below.
        log.clear();
        // The value is offered to all three kinds of action, and a component reacts only to the
        // kind it belongs to. One log line per row means that the problem is neither swallowed nor
        // reported twice.
        QuorlExtensions::OnChangedAll(view.Object().GetComponents<BaseIndexBindingAction>(), 5);
        QuorlExtensions::OnChangedAll(view.Object().GetComponents<BaseToggleBindingAction>(), true);
        QuorlExtensions::OnChangedAll(view.Object().GetComponents<BaseProgressBindingAction>(), 0.5F);
        EXPECT_EQ(log.size(), 1U) << component;
    }
}

TEST_F(BindingActionsTest, AToggleReversesAndPassesOnItsValueButTakesABroadcastAsItIs) {
    auto& action = With<BaseToggleBindingAction>(
        R"("ToggleBindingTextChange": {"onText": "on", "offText": "off", "reverse": true, "key": "EnableFreezer",
                                       "others": ["Lamp"]}, "RichText": {})",
        R"({"name": "Lamp", "components": {"ToggleBindingSetActive": {}}})");
    const std::string& text = action.GetComponent<RichText>()->text;

    // The reversed action turns this true into false, which writes `off`, is kept as the current
    // value and hides the lamp.
    action.OnChanged(true);
    ToggleEvent event;
    event.Value = true;
    FrameworkView::Publish(event);
    // The event carried no matching key yet. Had the action listened to it, the text would already
    // be `on`.
    EXPECT_EQ(text, "off");

    event.Key = ToggleEventEnum::EnableFreezer;
    FrameworkView::Publish(event);
    EXPECT_EQ(text, "on");
    // The broadcast changes the text alone: the kept value and the lamp still follow the last
    // direct call.
    EXPECT_FALSE(action.CurrentValue());
    EXPECT_FALSE(IsShown("Lamp"));
}

TEST_F(BindingActionsTest, FractionsBlinkAndResize) {
    auto& blink = With<BaseProgressBindingAction>(
        R"("CanvasGroup": {}, "ProgressBlinkingBinding": {"MinAlpha": 0.2, "Interval": 1})");
    // Transparency falls from 1 to 0.2 in the first half of the interval and climbs back in the
    // second. At 0.25 it is halfway down, 1 - 0.8 / 2 = 0.6, and at 0.875 it is three quarters of
    // the way up, 0.2 + 0.8 * 0.75 = 0.8. Whole intervals such as 3 start again at 1.
    for (const auto& [value, alpha] : {std::pair(0.F, 1.F), {0.25F, 0.6F}, {0.5F, 0.2F}, {0.875F, 0.8F}, {3.F, 1.F}}) {
        blink.OnChanged(value);
        EXPECT_FLOAT_EQ(blink.GetComponent<CanvasGroup>()->alpha, alpha) << value;
    }

    auto& bar = With<BaseProgressBindingAction>(
        R"("Image": {}, "ProgressImageResizeBinding": {"Image": ".", "FullWidth": 300})");
    // Fractions are clamped to 0 and 1 before they scale the full width: 0.5 gives 150, 1.4 stops
    // at 300 and -1 at 0. The height must stay at 100 throughout.
    for (const auto& [value, width] : {std::pair(0.5F, 150), {1.4F, 300}, {-1.F, 0}}) {
        bar.OnChanged(value);
        EXPECT_EQ(bar.GetRectTransform()->Size(), Vec2(width, 100));
    }
}

TEST_F(BindingActionsTest, ABindingEndsWithItsAction) {
    ReactiveProperty<int> score(3);
    SceneObject& readout = Scenes::Build(Readout("Score"));
    // Binding hands over the current value at once, so the label reads 3 before the score has ever
    // changed.
    QuorlExtensions::Bindings(score, readout.GetComponent<BaseIndexBindingAction>());
    EXPECT_EQ(LabelOf("Score"), "3");

    readout.Destroy();
    // The property outlives the label. Setting it must no longer reach the destroyed action.
    EXPECT_NO_THROW(score.Set(4));
}

TEST_F(BindingActionsTest, AFormatCanBeTakenFromTheLabel) {
    auto& action =
        With<IndexBindingTextChange>(R"("RichText": {"text": "x2 for 150 gems"}, "IndexBindingTextChange": {})");
    // Only the 150 is replaced by the placeholder. The 2 in `x2` is a number as well and has to
    // stay.
    action.GetFormat();
    EXPECT_EQ(action.displayFormat, "x2 for {0} gems");
}

}  // namespace
}  // namespace hearthline
