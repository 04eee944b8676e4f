/*
 * Checks which levels the database refuses and in what words. The tests write a small Levels.json
 * into the test host, load it and ask RefusalOf, which gives an empty text for a sound level and
 * otherwise names the file, the level and the fault. Database puts a sound level in front, so the
 * levels under test start at index 1, which the messages call level 2. Asking triggers the check
 * and its log entry, so the log counts depend on the order of calls.
 */
#include "data/databases/LevelDatabase.h"
#include "platform/scene/Resources.h"
#include "support/RuntimeTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace hearthline {
namespace {

using LevelRangesTest = RuntimeTest;

// Values that a house line may leave to the common house. The maximum of 40 bounds startQuantity
// unless the line sets its own, as the row with 30 against 20 does.
constexpr const char* kCommon = R"({"maxQuantity": 40, "humanSpeed": 4.5, "attackInterval": 0.7,
    "spawnHumanInterval": 1.2, "amountAttackByQuantity": [10, 20], "limitAttack": 3})";
// This house at z -11 and the neutral one at 11 leave room for a house between them, which has to
// keep a distance of 7. The row at (3, 0, -7) is 3 across and 4 along from here, so sqrt(9 + 16) =
// 5 away.
constexpr const char* kPlayer = R"({"position": [0, 0, -11], "color": 1, "startQuantity": 12})";
constexpr const char* kNeutral = R"({"position": [0, 0, 11], "startQuantity": 4})";

// A row fills either houses or obstacles and leaves the other empty, so the expected message has a
// single cause.
struct Row {
    const char* houses;
    const char* obstacles;
    const char* fault;
};

// The second house or the first obstacle of a level after a sound one, as the database's lines hold them; the level
// also has a house to take.
const Row kRows[] = {
    {R"({"attackInterval": 1e-6})", "", "houses[1].attackInterval: 1e-06 is not from 0.2 to 10"},
    {R"({"spawnHumanInterval": 1e-30})", "", "houses[1].spawnHumanInterval: 1e-30 is not from 0.2 to 30"},
    {R"({"startQuantity": 2147483647})", "", "houses[1].startQuantity: 2147483647 is not from 0 to 40"},
    {R"({"startQuantity": 30, "maxQuantity": 20})", "", "houses[1].startQuantity: 30 is not from 0 to 20"},
    {R"({"humanSpeed": -4.5})", "", "houses[1].humanSpeed: -4.5 is not from 1 to 30"},
    {R"({"color": 5})", "", "houses[1].color: 5 is not from 0 to 3"},
    {R"({"id": 5})", "", "houses[1].id: 5 is not from 0 to 0"},
    {R"({"houseType": -1})", "", "houses[1].houseType: -1 is not from 0 to 3"},
    {R"({"position": [0, 0, 17]})", "", "houses[1].position.z: 17 is not from -16.5 to 16.5"},
    {R"({"position": [7, 0]})", "", "houses[1].position: 2 numbers, where x, y and z are needed"},
    {R"({"position": [3, 0, -7]})", "", "houses[1].position: 5 from houses[0], not 7 or more"},
    {R"({"position": [0, 0, -11]})", "", "houses[1].position: 0 from houses[0], not 7 or more"},
    {R"({"amountAttackByQuantity": [10, 201]})", "", "houses[1].amountAttackByQuantity[1]: 201 is not from 0 to 200"},
    {R"({"limitAttack": 7})", "", "houses[1].limitAttack: 7 is not from 1 to 6"},
    {R"({"aiData": {"delayToAttack": -1}})", "", "houses[1].aiData.delayToAttack: -1 is not from 0 to 120"},
    {"", R"({"index": 5})", "impediment[0].index: 5 is not from 0 to 3"},
    {"", R"({"position": [4, 0]})", "impediment[0].position: 2 numbers, where x, y and z are needed"},
    {"", R"({"scale": [0, 1, 1]})", "impediment[0].scale.x: 0 is not from 0.1 to 4"},
    {"", R"({"rotation": [0, 0, 0, 0]})", "impediment[0].rotation (its length): 0 is not from 0.99 to 1.01"},
};

// Doubled braces stand for literal ones in the format string, while the inserted JSON keeps single
// ones. The argument may hold several levels separated by commas.
std::string Database(const std::string& secondLevel) {
    return fmt::format(R"({{"commonHouse": {}, "levels": [{{"houses": [{}, {}]}}, {}]}})", kCommon, kPlayer, kNeutral,
                       secondLevel);
}

TEST_F(LevelRangesTest, EachFieldOutsideWhatCanBePlayedRefusesOnlyItsLevelNamingTheFileTheLevelAndTheField) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.fault);
        // An empty row.houses needs a format without its slot, since nothing between two commas
        // would not be valid JSON. In the longer format the house comes second, hence houses[1] in
        // the messages.
        const std::string houses = *row.houses ? fmt::format("{}, {}, {}", kPlayer, row.houses, kNeutral)
                                               : fmt::format("{}, {}", kPlayer, kNeutral);
        host.assets["Levels.json"] =
            Database(fmt::format(R"({{"houses": [{}], "impediment": [{}]}})", houses, row.obstacles));
        const Asset<LevelDatabase> database = Resources::Load<LevelDatabase>("Levels");

        EXPECT_EQ(database->RefusalOf(0), "");
        EXPECT_EQ(database->RefusalOf(1), fmt::format("Levels.json: level 2: {}", row.fault));
        // The level has been asked about more than once by now, yet the refusal is logged a single
        // time.
        EXPECT_EQ(Logged(database->RefusalOf(1)), 1);
        // The next row puts other text under the same file name, so it begins with a restarted
        // runtime.
        Restart();
    }
}

TEST_F(LevelRangesTest, ABoardWithoutHousesWithoutThePlayersOrWithNothingToTakeIsRefused) {
    host.assets["Levels.json"] = Database(R"({"houses": []}, {"houses": [{"color": 2, "startQuantity": 5}]},
        {"houses": [{"position": [0, 0, -11], "color": 1, "startQuantity": 12},
                    {"position": [0, 0, 11], "color": 1, "startQuantity": 4}]})");
    const Asset<LevelDatabase> database = Resources::Load<LevelDatabase>("Levels");

    // An empty board has no house of the player either, but the number of houses is what gets
    // reported.
    EXPECT_EQ(database->RefusalOf(1), "Levels.json: level 2: houses: 0 is not from 1 to 24 houses");
    EXPECT_EQ(database->RefusalOf(2), "Levels.json: level 3: houses: none is the player's (color 1)");
    EXPECT_EQ(database->RefusalOf(3),
              "Levels.json: level 4: houses: all are the player's, so there is nothing to take");
}

TEST_F(LevelRangesTest, ALevelIsCheckedWhenItIsFirstAskedAboutAndNotWhenTheDatabaseLoads) {
    host.assets["Levels.json"] =
        Database(R"({"houses": [{"color": 1}, {"position": [0, 0, 11], "humanSpeed": -4.5}]})");
    const Asset<LevelDatabase> database = Resources::Load<LevelDatabase>("Levels");
    EXPECT_EQ(Logged("level 2"), 0);

    const std::string refusal = "Levels.json: level 2: houses[1].humanSpeed: -4.5 is not from 1 to 30";
    EXPECT_EQ(database->RefusalOf(1), refusal);
    EXPECT_EQ(database->RefusalOf(1), refusal);
    EXPECT_EQ(Logged(refusal), 1);
}

TEST_F(LevelRangesTest, WhatALineLeavesToTheCommonHouseCountsAsTheCommonValue) {
    host.assets["Levels.json"] =
        Database(R"({"houses": [{"color": 1, "humanSpeed": 0, "attackInterval": 0}, {"position": [0, 0, 11]}]})");
    const Asset<LevelDatabase> database = Resources::Load<LevelDatabase>("Levels");

    EXPECT_EQ(database->RefusalOf(1), "");
    EXPECT_EQ(database->levels[1].houses[0].humanSpeed, 4.5F);
}

}  // namespace
}  // namespace hearthline
