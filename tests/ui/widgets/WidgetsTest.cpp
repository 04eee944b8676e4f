/*
 * Loads one template of widgets for each test, then changes a toggle, a grid or a localized label
 * and checks which objects show and what they read.
 */
#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/graphics/Image.h"
#include "support/UiTest.h"
#include "ui/widgets/Localize.h"
#include "ui/widgets/UI_CustomGridLayout.h"

namespace hearthline {
namespace {

class WidgetsTest : public UiTest {
protected:
    WidgetsTest() { Scenes::Build(R"({"template": "Templates/Test/Widgets"})"); }
};

TEST_F(WidgetsTest, ItemsMirrorTheirToggle) {
    EXPECT_TRUE(IsShown("Tick"));
    EXPECT_FALSE(IsShown("Cross"));

    Find<Toggle>("btn_toggle").SetOn(false);
    EXPECT_FALSE(IsShown("Tick"));
    EXPECT_TRUE(IsShown("Cross"));
    EXPECT_EQ(Find<RectTransform>("btn_toggle").Size().x, 100);
}

TEST_F(WidgetsTest, AGridSplitsItsItemsByTheirNumberAndIgnoresAListItHasNoSplitFor) {
    auto& grid = Find<UI_CustomGridLayout>("Grid");
    std::string filled;
    const auto note = [&](Image& cell, int index, char item) {
        filled += fmt::format("{}{}{} ", index, item, cell.Object().Name());
    };

    grid.Populate<Image>(std::vector{'a', 'b', 'c', 'd'}, note);
    EXPECT_EQ(filled, "0aGold 1bGem 2cMedal 3dStar ");
    EXPECT_FALSE(IsShown("Energy"));

    // There is no split for six items, so no cell is handed out, and the cells of the earlier fill
    // stay as they were.
    EXPECT_THAT(grid.Populate<Image>(std::vector(6, 'a'), note), testing::IsEmpty());
    EXPECT_TRUE(IsShown("Gold"));
}

TEST_F(WidgetsTest, TheLastItemOfALanguageWinsAndOtherLanguagesGetTheDefault) {
    auto& greeting = Find<LocalizeRichText>("Greeting");
    // Added behind the items that the template brings, so this one must win for French.
    greeting.localizeItems.push_back({SystemLanguage::French, {}, nullptr, 20, "Salut", {"Adieu"}});

    greeting.Apply(SystemLanguage::French, 0);
    EXPECT_EQ(LabelOf("Greeting"), "Salut");
    greeting.Apply(SystemLanguage::French, 1);
    // Index 0 is the main text and 1 the first further one. Index 2 is past the end, and the label
    // still reads "Adieu".
    greeting.Apply(SystemLanguage::French, 2);
    EXPECT_EQ(LabelOf("Greeting"), "Adieu");
    greeting.Apply(SystemLanguage::Thai, 0);
    EXPECT_EQ(LabelOf("Greeting"), "Welcome!");
}

}  // namespace
}  // namespace hearthline
