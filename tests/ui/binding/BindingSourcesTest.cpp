/*
 * Checks the way from a reactive property of the player's data or the kernel through a binding
 * source to the actions it triggers. A test builds an object with a number and a lamp, changes the
 * property and looks at both. Sources have to hand on the value they find at the start, follow
 * later changes, and stop when they are destroyed. A property that cannot be bound is reported in
 * the log.
 */
#include "data/player/PlayerDataController.h"
#include "framework/kernel/GameKernel.h"
#include "platform/canvas/graphics/Image.h"
#include "support/UiTest.h"
#include "ui/binding/sources/ToggleBindingSource.h"

namespace hearthline {
namespace {

class BindingSourcesTest : public UiTest {
protected:
    // The kernel has to be there before a source is built, because a source looks its property up
    // while its object loads.
    BindingSourcesTest() { LoadKernel(); }

    /// An object "Source" with a number to show and a child "Lamp" to switch.
    static SceneObject& Sources(const std::string& components) {
        // The text is pasted in behind a comma, so it must name at least one component.
        return Scenes::Build(R"({"name": "Source", "components": {"Text": {}, "IndexBindingTextChange": {}, )" +
                             components +
                             R"(}, "children": [{"name": "Lamp", "components": {"ToggleBindingSetActive": {}}}]})");
    }

    // Members are set before the constructor's body runs, so this reference is taken before
    // `LoadKernel` is called.
    ReactivePlayerData& player = PlayerDataController::PlayerData();
};

TEST_F(BindingSourcesTest, AnIndexSourceFollowsThePlayersDataUntilItIsDestroyed) {
    player.gold.Set(5);
    // The two 3s differ in meaning: the outer `value` picks the property, here the gold, while the
    // one in `toToggleTriggers` is the amount at which the lamp goes on.
    SceneObject& source = Sources(R"("IndexBindingSource": {"bindingFrom": "PlayerData", "value": 3, "triggers": ["."],
                                                            "toToggleTriggers": [{"value": 3, "triggers": ["Lamp"]}]})");
    EXPECT_EQ(LabelOf("Source"), "5");
    EXPECT_FALSE(IsShown("Lamp"));

    player.gold.Set(3);
    EXPECT_EQ(LabelOf("Source"), "3");
    EXPECT_TRUE(IsShown("Lamp"));

    source.Destroy();
    // Emptied after the destruction, so the log holds only what setting the gold causes. A
    // subscription left behind could show up there.
    log.clear();
    player.gold.Set(4);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(BindingSourcesTest, ASourceCanPushOnlyWhenItIsEnabled) {
    SceneObject& source = Sources(
        R"("IndexBindingSource": {"bindingFrom": "GameKernel", "propertyName": "nHint", "onlyWhenEnable": true, "triggers": ["."]})");
    // The label got its 0 when the object was first enabled. The 8 has to wait until the object is
    // switched off and on again.
    BaseView::Kernel().nHint.Set(8);
    EXPECT_EQ(LabelOf("Source"), "0");

    source.SetActive(false);
    source.SetActive(true);
    EXPECT_EQ(LabelOf("Source"), "8");
}

TEST_F(BindingSourcesTest, AProgressSourceFollowsAKernelTimer) {
    const SceneObject& source = Sources(R"("Image": {}, "ProgressImageFillBinding": {"image": "."},
        "ProgressBindingSource": {"bindingFrom": "GameKernel", "propertyName": "freezerTime", "Triggers": ["."]})");
    BaseView::Kernel().freezerTime.Set(0.25F);
    EXPECT_EQ(source.GetComponent<Image>()->fillAmount, 0.25F);
}

TEST_F(BindingSourcesTest, AConditionTurnsAnIntegerIntoASwitch) {
    // The seven characters stand for the values -2 to 4. Remainders keep their sign, so -2 mod 3
    // is not 1 and stays off. Division rounds down: -1 / 2 gives -1, which switches on both -2 and
    // -1. Without `mod`, the remainder test compares the value itself, while the division test is
    // never on, not even at 0.
    const std::pair<std::string, std::string> onFromMinus2To4[] = {
        {R"("ToggleBindingSource": {)", "---x---"},
        {R"("ToggleFromIndexBindingSource": {"condition": "GreaterOrEqual", "conditionValue": 3,)", "-----xx"},
        {R"("ToggleFromIndexBindingSource": {"condition": "Mod", "mod": 3, "conditionValue": 1,)", "---x--x"},
        {R"("ToggleFromIndexBindingSource": {"condition": "Mod", "conditionValue": 1,)", "---x---"},
        {R"("ToggleFromIndexBindingSource": {"condition": "DivideFloorToInt", "mod": 2, "conditionValue": -1,)",
         "xx-----"},
        {R"("ToggleFromIndexBindingSource": {"condition": "DivideFloorToInt",)", "-------"},
    };
    for (const auto& [start, expected] : onFromMinus2To4) {
        SceneObject& source =
            Sources(start + R"("bindingFrom": "GameKernel", "propertyName": "nUndo", "triggers": ["Lamp"]})");
        std::string states;
        for (int value = -2; value <= 4; ++value) {
            BaseView::Kernel().nUndo.Set(value);
            states += IsShown("Lamp") ? 'x' : '-';
        }
        EXPECT_EQ(states, expected) << start;
        // The next round looks for `Lamp` by name again, so the old one must be gone.
        source.Destroy();
    }
}

TEST_F(BindingSourcesTest, ACompositeIsOnWhileAllItsSourcesAre) {
    // A JSON object cannot hold the same key twice to any use, so `#2` marks the second component
    // of a class. The same suffix addresses it in `list1`.
    SceneObject& source = Sources(R"("ToggleBindingSource": {"bindingFrom": "PlayerData", "value": 0},
        "ToggleBindingSource#2": {"bindingFrom": "PlayerData", "value": 1},
        "ToggleCompositeBindingSource": {"list1": [".", ".:ToggleBindingSource#2"], "triggers": ["Lamp"]})");
    source.GetComponent<ToggleCompositeBindingSource>()->LoadAllChildren();

    // One switch changes at each step, which takes the lamp from off to on and back to off.
    for (const auto& [music, sound] : {std::pair(0, 1), {1, 1}, {1, 0}}) {
        player.isMusicEnable.Set(music);
        player.isSoundEnable.Set(sound);
        EXPECT_EQ(IsShown("Lamp"), music == 1 && sound == 1);
    }
}

TEST_F(BindingSourcesTest, APropertyThatCannotBeFoundIsLogged) {
    // Each row breaks the search at another point: no view at all, a view without that name, a
    // name that is a plain field, and a kernel without that name. The two spaces before the names
    // are part of the message.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Error : View is Null"},
        {R"("view": ".:Text", "propertyName": "gold")", "doesn't contain  gold"},
        {R"("view": ".:Text", "propertyName": "text")", "Error : text is not a Property"},
        {R"("bindingFrom": "GameKernel", "propertyName": "lives")", "(GameKernel) doesn't contain  lives"},
        {R"("bindingFrom": "GameKernel", "propertyName": "pause")", "null"},
    };
    for (const auto& [fields, error] : cases) {
        log.clear();
        // Building is enough to cause the error, so the log is cleared just before it.
        Sources(R"("ToggleBindingSource": {)" + fields + "}");
        EXPECT_EQ(Logged(error), 1) << error;
    }
}

}  // namespace
}  // namespace hearthline
