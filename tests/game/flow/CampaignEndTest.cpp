/*
 * Plays scripted sessions that begin from a saved PlayerData.json, which has to be written before
 * Play, and compares what State reports at the end.
 */
#include "game/levels/Level.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using CampaignEndTest = PlayTest;

TEST_F(CampaignEndTest, TheLevelAfterTheLastStartsAgainAfterARestart) {
    session.host.files.Write("PlayerData.json", R"({"won": true, "currentLevel": {"value": 99}})");
    // The saved level counts from 0 and the script's from 1, so 99 is level 100. The step to 101
    // has to outlive the restart.
    Play("until ready true\n expect level 100\n autoplay 200\n tap btn_NextGame\n restart\n until ready true");

    EXPECT_EQ(State("level"), "101");
}

TEST_F(CampaignEndTest, AGivenLevelIsPlayedInPlaceOfAnyOther) {
    session.host.files.Write("PlayerData.json", R"({"currentLevel": {"value": 41}})");
    session.ReplaceLevels({{{.color = 1, .startQuantity = 7}, {.position = {0, 0, 11}, .startQuantity = 2}}, {}});
    Play("until ready true");

    EXPECT_EQ(
        State("houses"),
        R"([{"color":1,"quantity":7,"links":[],"box":[230,396,80,102]},{"color":0,"quantity":2,"links":[],"box":[231,253,77,98]}])");
}

}  // namespace
}  // namespace hearthline
