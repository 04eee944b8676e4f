/*
 * Builds the level list for a given progress and checks which level is marked, which blocks exist
 * and what a click or a typed number starts. ShowList must come first in those tests, since it
 * stores the progress before the list is built from it. The last test is apart from the list: it
 * puts a level into an editable layout and reads it back.
 */
#include "data/player/PlayerDataController.h"
#include "game/campaign/LevelBlock.h"
#include "game/campaign/LevelRoot.h"
#include "game/campaign/LevelSceneCreator.h"
#include "game/houses/HouseView.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/text/Text.h"
#include "platform/storage/Preferences.h"
#include "support/UiTest.h"
#include "ui/buttons/UiMessages.h"

namespace hearthline {
namespace {

class LevelListTest : public UiTest {
protected:
    LevelListTest() { LoadKernel(); }

    void ShowList(int passedLevels) {
        // Levels count from 0, so with 12 passed levels the entries 0 to 11 hold two stars and
        // level 12 is the first not passed.
        PlayerDataController::PlayerData().levelProgress->levelStarList.assign(passedLevels, 2);
        Scenes::Build(
            R"({"rect": "fill", "components": {"Canvas": {}}, "children": [{"template": "Templates/Test/LevelList"}]})");
        RunSeconds(1.1);
    }

    // Gives null when no view shows the level. The tests use the result unchecked, so they may ask
    // only for levels in a built block.
    static Ref<LevelView> ViewOf(int level) {
        for (const Ref<LevelView>& view : Scenes::FindComponents<LevelView>()) {
            if (view->Level.Value() == level) return view;
        }
        return nullptr;
    }
};

TEST_F(LevelListTest, MarksTheFirstLevelNotPassedAndLocksThoseAfterIt) {
    ShowList(12);
    EXPECT_EQ(ViewOf(11)->nStars.Value(), 2);
    EXPECT_EQ(ViewOf(12)->Status.Value(), static_cast<int>(LevelStatus::Indicated));
    // Labels count from 1, so level 12 reads "13".
    EXPECT_EQ(ViewOf(12)->LevelTexts[0]->text, "13");
    EXPECT_TRUE(IsShown("Marker"));
    EXPECT_LT(glm::distance(Find("Marker").GetTransform().Position(), ViewOf(12)->GetTransform().Position()), 0.01F);

    std::vector<int> selected;
    FrameworkView::OnEvent<LevelSelectEvent>().Subscribe([&](const auto& event) { selected.push_back(event.LevelId); });
    ViewOf(12)->Button->Click();
    // Level 13 is still locked, so its click must send no event.
    ViewOf(13)->Button->Click();
    EXPECT_THAT(selected, testing::ElementsAre(12));
}

TEST_F(LevelListTest, OpensAtTheBlockThatThePlayerHasReached) {
    ShowList(4010);
    EXPECT_EQ(ViewOf(4010)->Object().GetComponentInParent<LevelBlock>()->Title->text, "LEVEL 4001 - 4020");
    // Only five blocks exist even this far down the list, so their number does not grow with the
    // progress.
    EXPECT_EQ(Scenes::FindComponents<LevelBlock>().size(), 5U);
}

TEST_F(LevelListTest, ThePickerStartsATypedLevelAndIgnoresAnythingElse) {
    ShowList(0);
    auto& input = Find<InputField>("LevelInput");
    EXPECT_EQ(input.text, "10");

    // Only "7" is a usable level. The others are empty, not a number, negative, fractional or too
    // large for a 32-bit int, and must leave the stored level and the actions as they are.
    for (const char* typed : {"7", "", "abc", "-1", "2.5", "99999999999"}) {
        input.text = typed;
        Find<Button>("btn_play_level").Click();
    }
    EXPECT_THAT(actions, testing::ElementsAre(GameActionEvent::Retry));
    EXPECT_EQ(PlayerDataController::PlayerData().currentLevel.Value(), 7);
    EXPECT_EQ(Preferences::GetInt("input_level"), 7);
}

TEST_F(LevelListTest, ALayoutGivesBackTheLevelItWasGivenWithTheAuthorsMoves) {
    auto& layout = Build<LevelSceneCreator>(R"({
        "components": {"LevelSceneCreator": {"houses": ["A", "B"], "impediments": ["Wall"]}},
        "children": [{"name": "A", "template": "Templates/Board/House"}, {"name": "B", "template": "Templates/Board/House"},
                     {"name": "Wall", "template": "Templates/Board/Wall"}]})");
    Level level;
    level.houses.emplace_back().color = 2;
    level.impediment.emplace_back().position = {1, 0, 2};

    layout.Apply2(level);
    // Stands in for an author who drags the house; the result must carry this position and still
    // the colour from the given level.
    layout.houses[0]->GetTransform().SetPosition({5, 0, 6});
    const Level result = layout.GetLevel();

    // The layout has two houses but the level used one, so the spare must not turn up in the
    // result.
    ASSERT_EQ(result.houses.size(), 1U);
    EXPECT_EQ(result.houses[0].color, 2);
    EXPECT_EQ(result.houses[0].position, Vec3(5, 0, 6));
    EXPECT_EQ(result.impediment.at(0).position, Vec3(1, 0, 2));
}

}  // namespace
}  // namespace hearthline
