/*
 * Clicks buttons built from JSON and checks what comes out of them: a recorded game action, a
 * change in the player's data, a message on the bus or an object shown. Some tests disable and
 * enable a component first, since its click handlers must neither double nor get lost. The last
 * one supplies its own selection view to try out the shared rules for owning and wearing an item.
 */
#include "data/player/PlayerDataController.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Errors.h"
#include "support/UiTest.h"
#include "ui/buttons/ActionButtons.h"
#include "ui/buttons/BasePlayerDataSelectView.h"
#include "ui/buttons/BuiltInButton.h"
#include "ui/buttons/BuiltInEvent.h"
#include "ui/buttons/HiddenSwitches.h"
#include "ui/buttons/UiMessages.h"
#include "ui/text/TweenValueText.h"

namespace hearthline {
namespace {

using testing::ElementsAre;
using Action = GameActionEvent;

class ButtonsTest : public UiTest {
protected:
    ButtonsTest() { LoadKernel(); }

    static Button& ButtonWith(const std::string& components) {
        // The text follows a comma, so at least one more component has to be given.
        return Build<Button>(R"({"name": "button", "components": {"Button": {}, )" + components + "}}");
    }

    static void Click(std::string_view name, int times) {
        // This calls the button directly, without a pointer and without a frame passing in
        // between, so several clicks fall at the same moment of game time.
        for (int i = 0; i < times; ++i) Find<Button>(name).Click();
    }
};

TEST_F(ButtonsTest, EachBuiltInFunctionSendsTheActionOfItsName) {
    // Going through the whole enumeration means that a function added later fails here until a
    // game action of the same name exists for it.
    for (const BuiltInFunction function : EnumValues<BuiltInFunction>()) {
        ButtonWith(fmt::format(R"("BuiltInButton": {{"Enum": "{}"}})", EnumName(function))).Click();
        EXPECT_EQ(EnumName(actions.back()), EnumName(function));
    }
}

TEST_F(ButtonsTest, AnActionButtonChangesThePlayersDataBeforeItActs) {
    ReactiveProperty<int>& gold = PlayerDataController::PlayerData().gold;
    gold.Set(10);
    Button& button = ButtonWith(R"("GameActionButton": {"Enum": "SaveGame", "beforeScripts": ["."]},
        "PlayerDataIndexChangeScript": {"data": {"propertyName": 3, "changeValue": -1, "add": true},
                                        "others": [{"propertyName": 4, "changeValue": 7}]})");
    // The first value skipped is the 10 that a new subscriber is given. The next one is the change
    // to 9, and at that moment no action may have been recorded. The check sits in the callback
    // because afterwards the order can no longer be seen.
    gold.AsObservable().Skip(1).Take(1).Subscribe([&] { EXPECT_TRUE(actions.empty()); });
    button.Click();

    EXPECT_EQ(gold.Value(), 9);
    EXPECT_EQ(PlayerDataController::PlayerData().diamond.Value(), 7);
    EXPECT_THAT(actions, ElementsAre(Action::SaveGame));
}

TEST_F(ButtonsTest, AToggleButtonFlipsThePlayersSwitch) {
    ReactiveProperty<int>& sound = PlayerDataController::PlayerData().isSoundEnable;
    // Only 1 counts as on. The stray 2 is therefore off, and the first click leads to 1 instead of
    // 0.
    sound.Set(2);
    Button& button =
        ButtonWith(R"("RxToggleButton": {}, "ToggleBindingSource": {"bindingFrom": "PlayerData", "value": 1})");

    button.Click();
    EXPECT_EQ(sound.Value(), 1);
    button.Click();
    EXPECT_EQ(sound.Value(), 0);
    // The name is made from the bound property, so it changes along with the source's setting.
    EXPECT_EQ(button.GetComponent<RxToggleButton>()->GetName(), "btn_toggle_IsSoundEnable");
}

TEST_F(ButtonsTest, BuiltInEventsGoToTheGameOrOntoTheBus) {
    int stops = 0;
    FrameworkView::OnEvent<SpeedUpThenStopCloudingEvent>().Subscribe([&] { ++stops; });
    // The two events take different ways: `Revival` becomes the game action `Revive`, while
    // `SoftStopCloud` travels as a message on the bus and leaves no action behind.
    auto& events = Build<BuiltInEvent>(
        R"({"components": {"BuiltInEvent": {"Event": "Revival", "Event3": "SoftStopCloud", "DeactiveAfterPublish": true}}})");

    events.Publish();
    events.Publish3();
    EXPECT_THAT(actions, ElementsAre(Action::Revive));
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(events.Object().IsActive());
    // 9 lies outside the enumeration, and such a value must throw instead of being dropped.
    EXPECT_THROW(BuiltInEvent::PublishEvent(static_cast<BuiltInEventEnum>(9)), ArgumentOutOfRangeError);
}

TEST_F(ButtonsTest, APublishButtonFillsItsMessageByFieldName) {
    TweenValueTextUpdate heard;
    FrameworkView::OnEvent<TweenValueTextUpdate>().Subscribe([&](const auto& update) { heard = update; });
    // `Value` is given twice, as the integer 1 and as the text 42. The text wins and is converted
    // to the field's number type. The integer 2 for `Action` becomes the enumerator `TweenTo`.
    ButtonWith(R"("PublishEventButton": {"EventClassName": "TweenValueTextUpdate",
        "IntegerProperties": [["Action", 2], ["Value", 1], ["Duration", 3]],
        "StringProperties": [["Key", "Coins"], ["Value", "42"]]})")
        .Click();

    EXPECT_EQ(heard.Key, "Coins");
    EXPECT_EQ(heard.Action, TextChangeAction::TweenTo);
    EXPECT_EQ(heard.Value, 42);
    EXPECT_EQ(heard.Duration, 3);
}

TEST_F(ButtonsTest, APublishButtonThatIsSetUpWronglySaysWhyAndPublishesNothing) {
    // `Button` is a class the program knows but not a message. `TestB` is found, yet one unknown
    // property is enough to hold the whole message back.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "EventClassName cannot be empty :button"},
        {R"({"EventClassName": "Button"})", "Button Not found :button"},
        {R"({"EventClassName": "TestB", "BooleanProperties": [["x", true]]})", "x property Not found in TestB"},
    };
    int messages = 0;
    FrameworkView::OnEvent<Message>().Subscribe([&] { ++messages; });

    for (const auto& [fields, error] : cases) {
        ButtonWith(R"("PublishEventButton": )" + fields).Click();
        EXPECT_EQ(Logged(error), 1) << error;
    }
    EXPECT_EQ(messages, 0);
}

TEST_F(ButtonsTest, AHiddenSwitchNeedsTheSameQuickClicksHoweverLongAndOftenItHasBeenShown) {
    SceneObject& hidden = Scenes::Build(R"({
        "components": {"ClickToShow": {"count": 3, "target": ["Tools"], "btn": "Show", "btnHide": "Hide"}},
        "children": [{"name": "Tools"}, {"name": "Show", "components": {"Button": {}}},
                     {"name": "Hide", "components": {"Button": {}}}]})");
    // Hiding, showing and waiting must not change the number of clicks needed afterwards.
    hidden.SetActive(false);
    hidden.SetActive(true);
    RunSeconds(5);

    // With a count of 3, three clicks are not enough; the fourth shows the tools.
    Click("Show", 3);
    RunFrames();
    EXPECT_FALSE(IsShown("Tools"));
    Click("Show", 1);
    // The long wait proves that the tools stay, and that the time allowed for clicking does not
    // hide them again.
    RunSeconds(10);
    EXPECT_TRUE(IsShown("Tools"));

    Click("Hide", 1);
    RunFrames();
    EXPECT_FALSE(IsShown("Tools"));
    EXPECT_TRUE(IsShown("Show"));
}

TEST_F(ButtonsTest, AHiddenSwitchCountsEachClickOnce) {
    auto& hidden = Build<ClickToShow>(
        R"({"name": "Show", "components": {"Button": {}, "ClickToShow": {"count": 9, "btn": "."}}})");
    // If disabling left the old handler in place, enabling would add a second one and a single
    // click would count as 2.
    hidden.SetEnabled(false);
    hidden.SetEnabled(true);

    Click("Show", 1);
    EXPECT_EQ(hidden.n, 1);
}

TEST_F(ButtonsTest, ACountingSwitchComesOnAtTheClickAfterItsCount) {
    Build<ClickToEnable>(
        R"({"name": "Knock", "components": {"Button": {}, "ClickToEnable": {"count": 2, "target": "Secret"}},
        "children": [{"name": "Secret", "active": false}]})");
    // Lets the component start before the first click. With a count of 2 the target then appears
    // at the third.
    RunFrames();

    Click("Knock", 2);
    EXPECT_FALSE(IsShown("Secret"));
    Click("Knock", 1);
    EXPECT_TRUE(IsShown("Secret"));
}

// The smallest usable selection view: the base class reads what is owned from one override and
// keeps the choice in the other. -1 stands for nothing chosen.
class SkinChoice : public BasePlayerDataSelectView {
public:
    IntegerSerializableDictionary owned;
    ReactiveProperty<int> worn{-1};

private:
    IntegerSerializableDictionary& Source() override { return owned; }
    ReactiveProperty<int>& Current() override { return worn; }
};

TEST_F(ButtonsTest, OnlyWhatThePlayerOwnsCanBeChosen) {
    // The item starts inactive because the view added below gets its key, buttons and bindings by
    // hand. Activating it earlier would start the view with those still empty.
    SceneObject& item = Build<Transform>(R"({"name": "Item", "active": false, "children": [
        {"name": "Wear", "components": {"Button": {}}}, {"name": "TakeOff", "components": {"Button": {}}},
        {"name": "Owned", "components": {"ToggleBindingSetActive": {}}},
        {"name": "Worn", "components": {"ToggleBindingSetActive": {}}}]})")
                            .Object();
    SkinChoice& choice = item.AddComponent<SkinChoice>();
    choice.Key = 4;
    choice.SelectButton = Find<Button>("Wear");
    choice.DeselectButton = Find<Button>("TakeOff");
    choice.ExistBindings = {Find<BaseToggleBindingAction>("Owned")};
    choice.SelectedBindings = {Find<BaseToggleBindingAction>("Worn")};
    item.SetActive(true);
    RunFrames(2);

    // Key 4 is not among the owned entries yet, so the click must change nothing.
    Click("Wear", 1);
    EXPECT_EQ(choice.worn.Value(), -1);
    EXPECT_FALSE(IsShown("Owned"));

    // The entry arrives while the view is already running, which has to notice it without being
    // reopened.
    choice.owned.Set(4, 1);
    Click("Wear", 1);
    EXPECT_TRUE(IsShown("Owned"));
    EXPECT_TRUE(IsShown("Worn"));

    Click("TakeOff", 1);
    EXPECT_FALSE(IsShown("Worn"));
}

}  // namespace
}  // namespace hearthline
