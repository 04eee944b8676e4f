/*
 * Walks through the pages of the Test scene in one session and compares a screenshot of each page
 * with the one before it. The order of the list matters, since the screen and the counters carry
 * over from page to page.
 */
#include "game/hud/SlotMachineText.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "support/PlayTest.h"

namespace hearthline {
namespace {

using TestSceneTest = PlayTest;

TEST_F(TestSceneTest, EveryPageTakesItsTapsAndDrawsSomethingOfItsOwn) {
    const std::vector<std::vector<std::string>> tapsByPage = {
        {"btn_page_pagers", "btn_next_page", "btn_next_row"},
        {"btn_page_widgets", "btn_add_score", "btn_add_digits", "btn_toggle"},
        {"btn_page_shop", "btn_pack_supply", "btn_pack_deal"},
        {"btn_page_times"},
        {"btn_page_animation"},
        {"btn_page_levels"},
        {"btn_page_hud", "btn_hit"},
    };
    session.firstScene = "Test";
    Play("wait 1");

    std::vector<Pixel> previous = session.Shot().Pixels();
    for (const std::vector<std::string>& taps : tapsByPage) {
        for (const std::string& name : taps) session.Tap(name);
        session.Wait(4);

        const std::vector<Pixel> page = session.Shot().Pixels();
        EXPECT_TRUE(page != previous) << taps.front();
        // Each page is held against its neighbour, not the opening shot, so two pages in a row
        // that draw alike fail even if both differ from the start.
        previous = page;
    }
    EXPECT_EQ(Scenes::FindComponents<SlotMachineText>().at(0)->Value, 25);
}

}  // namespace
}  // namespace hearthline
