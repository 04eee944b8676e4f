/*
 * Checks how text maps become bricks, what a malformed map reports, how scores turn into stars,
 * and which rules generated rows and colour choices keep. Maps come from a string given to the
 * reader or from files of the test host, where a text put into host.assets is what the loader then
 * reads.
 */
#include "game/legacy/EditorAssets.h"
#include "game/legacy/LevelLoader.h"
#include "game/legacy/LevelReader.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <set>

namespace hearthline {
namespace {

using LegacyLevelTest = RuntimeTest;

TEST_F(LegacyLevelTest, AMapIsReadTopRowFirstAndUnknownCodesAreSkipped) {
    // The codes stand before the " - " and the values after it, nine cells to a row. Codes 2 and 9
    // give a brick each while 12 is logged and dropped, so two bricks remain of three filled
    // cells.
    LegacyLevel level =
        LevelReader::getLevel("2,0,0,0,0,0,0,0,12,\n9,0,0,0,0,0,0,0,0 - 4,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    ASSERT_EQ(level.Bricks.size(), 2U);
    EXPECT_EQ(level[Point(0, 2)]->Value, 8);
    EXPECT_EQ(level[Point(0, 1)]->Value, 51);
    EXPECT_EQ(level.GetBricks(2).at(0).Special, 4);
    EXPECT_EQ(Logged("1not handle 12"), 1);
}

TEST_F(LegacyLevelTest, AMalformedMapSaysWhatIsWrongWithIt) {
    const std::string row = "1,1,1,1,1,1,1,1,1";
    const std::pair<std::string, const char*> cases[] = {
        {row, "no value layer"},
        {row + ",1-" + row, "last row is incomplete"},
        {row + "-" + row + ",", "\"\" is not a number"},
        {row + "-" + row + "," + row, "differ in size"},
    };
    for (const auto& [text, message] : cases) {
        host.assets["normal/mapdata7.txt"] = text;
        // Level indices start at 0 and file numbers at 1, so index 6 reads mapdata7.txt.
        EXPECT_THAT([] { LevelLoader::GetLevel(6); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr("mapdata7.txt"), testing::HasSubstr(message))));
    }
    EXPECT_THROW(LevelLoader::GetLevel(99), DataError);
}

TEST_F(LegacyLevelTest, StarTargetsCountThePlainBricksAndAreNotCloned) {
    const LegacyLevel level = LevelLoader::GetLevel(0);
    EXPECT_EQ(level.Star3, 240);
    // 168 is 70 % of 240 and still earns two stars; one point less earns one.
    for (const auto& [score, stars] : {std::pair(240, 3), {168, 2}, {167, 1}, {-1, 0}}) {
        EXPECT_EQ(level.CalStar(score), stars);
    }
    const std::unique_ptr<LegacyLevel> clone = level.ToBall100().IClone();
    EXPECT_EQ(clone->LevelType(), LevelType::Stage);
    EXPECT_EQ(clone->GetFill(10), 0);

    for (int i = 1; i <= 30; ++i) {
        // Each file gets the same map, so the result does not depend on which of the 30 is loaded.
        host.assets[fmt::format("normal/100ball/mapdata100ball_{}.txt", i)] = *host.ReadAsset("normal/mapdata2.txt");
    }
    EXPECT_EQ(LevelLoader::Get100BallLevel().Star3, 200);
}

TEST_F(LegacyLevelTest, AClassicRowHasOneSpecialItemAndNoColumnTwice) {
    for (int round = 0; round < 20; ++round) {
        const std::vector<Brick> row =
            round % 2 ? ClassicLegacyLevel().GetBricks(10) : ClassicLegacyLevel().GetStartBricks();
        std::set<int> columns;
        for (const Brick& brick : row) {
            EXPECT_TRUE(columns.insert(brick.Point.Col).second);
            EXPECT_EQ(brick.Point.Row, 9);
            // The brick's column is already inserted here, so a size of 1 marks the first brick,
            // the one that carries special 9.
            EXPECT_EQ(brick.Special, columns.size() == 1 ? 9 : 0);
        }
        EXPECT_GE(row.size(), 5U);
    }
}

TEST_F(LegacyLevelTest, TheEditorsColourIsThatOfTheLastLimitReached) {
    EditorAssets assets;
    assets.ColorConditions = {{0}, {10}, {20}};
    // A value equal to a limit has reached it, as 10 gives index 1; a value below the first limit
    // falls back to index 0.
    for (const auto& [value, index] : {std::pair(-1, 0), {5, 0}, {10, 1}, {25, 2}})
        EXPECT_EQ(assets.GetIndex(value), index);
}

}  // namespace
}  // namespace hearthline
