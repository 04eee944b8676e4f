/*
 * Plays a campaign in which one level was broken beforehand, and checks that the game logs the
 * refusal and goes on with the next level.
 */
#include "platform/reflect/Json.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

using RefusedLevelTest = PlayTest;

constexpr const char* kCampaign = "Profile0/Database/LevelDatabase.json";

TEST_F(RefusedLevelTest, ACampaignSkipsARefusedLevelAndPlaysTheNext) {
    Json campaign = ParseJson(*session.host.ReadAsset(kCampaign));
    // Index 6 is level 7 in the messages, and 1e-6 is far below the smallest interval allowed,
    // 0.2. The file has to be changed before the session starts.
    campaign["levels"][6]["houses"][1]["attackInterval"] = 1e-6;
    session.host.assets[kCampaign] = campaign.dump();
    session.StartAtLevel(7);

    Play("until ready true 10");

    // This is the index of the eighth level, whose houses the last check counts.
    EXPECT_EQ(State("level"), "7");
    EXPECT_EQ(Logged("skipped, as Profile0/Database/LevelDatabase.json: level 7: houses[1].attackInterval"), 1);
    EXPECT_EQ(ParseJson(State("houses")).size(), campaign["levels"][7]["houses"].size());
}

}  // namespace
}  // namespace hearthline
