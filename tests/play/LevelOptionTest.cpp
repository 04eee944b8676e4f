/*
 * Checks levels that are started by number or added from a line of the level database. The tests
 * prepare the store or the line, call StartAtLevel or AddLevel, and then play a script, whose
 * state they compare with the expected level, gold or houses. Numbers given to StartAtLevel count
 * from 1, while the level in the state counts from 0. Refusals arrive as a PlayError, before
 * anything is played.
 */
#include "bot/GameProbe.h"
#include "game/board/GameBoard.h"
#include "platform/reflect/Json.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

class LevelOptionTest : public PlayTest {
protected:
    int CampaignLevels() const {
        // Counted from the shipped database, so the tests still hold when levels are added to it.
        return static_cast<int>(
            ParseJson(*session.host.ReadAsset("Profile0/Database/LevelDatabase.json"))["levels"].size());
    }
};

// As the database writes a level, comma and all.
constexpr const char* kLine = R"({
      "houses": [
        {"position": [0, 0, -11], "color": 1, "startQuantity": 12},
        {"position": [0, 0, 11], "color": 2, "startQuantity": 4, "aiData": {"delayToAttack": 3}}
      ]
    },
)";

TEST_F(LevelOptionTest, ALineOfTheDatabaseIsPlayedAfterTheCampaignWithTheCommonValuesAndNoTutorial) {
    const int levels = CampaignLevels();
    session.AddLevel(kLine, "Mine.json");
    Play("until ready true 30");

    // As the state counts from 0, the number of campaign levels is also the index of the first
    // level after them.
    EXPECT_EQ(State("level"), std::to_string(levels));
    EXPECT_EQ(
        State("houses"),
        R"([{"color":1,"quantity":12,"links":[],"box":[227,546,85,114]},{"color":2,"quantity":4,"links":[],"box":[231,253,77,98]}])");
    const GameBoard& board = *GameProbe::Board();
    EXPECT_EQ(board.tutIndex, GameBoard::kNoTutorial);
    // The line gives no speed, so this is the common value filled in for it.
    EXPECT_EQ(board.Houses[1]->houseData.humanSpeed, 4.5F);
    // The line's delayToAttack of 3 ends up in this field.
    EXPECT_EQ(board.Houses[1]->houseData.aiData.newAttackTimeGap, 3);
}

TEST_F(LevelOptionTest, ALineThatCannotBePlayedIsRefusedNamingTheFileAndTheField) {
    const struct {
        const char* line;
        const char* error;
    } rows[] = {
        {R"({"houses": [{"color": 1, "startQuantit": 12}]})",
         R"(Mine.json: houses[0]: HouseData has no field "startQuantit")"},
        {R"({"houses": [{"color": 1, "startQuantity": 2147483647}]})",
         "Mine.json: houses[0].startQuantity: 2147483647 is not from 0 to 40"},
        {R"({"houses": [{"color": 2, "startQuantity": 1}]})", "Mine.json: houses: none is the player's (color 1)"},
        {R"({"houses": [{"color": 1, "position": [4, 0]}, {"position": [0, 0, 11]}]})",
         "Mine.json: houses[0].position: 2 numbers, where x, y and z are needed"},
        {R"({"houses": [{"color": 1}]}, {)", "Mine.json: "},
    };
    for (const auto& row : rows) {
        try {
            session.AddLevel(row.line, "Mine.json");
            ADD_FAILURE() << row.line << " is taken";
        } catch (const PlayError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(row.error));
        }
    }
}

TEST_F(LevelOptionTest, ALevelOfTheCampaignIsPlayedByItsNumberAndThePlayersOtherProgressStays) {
    session.host.files.Write("PlayerData.json",
                             R"({"currentLevel": {"value": 2}, "won": true, "gold": {"value": 70}})");
    // The numbers on either side of the valid range, 1 to the count of levels, are refused.
    EXPECT_THROW(session.StartAtLevel(0), PlayError);
    EXPECT_THROW(session.StartAtLevel(CampaignLevels() + 1), PlayError);
    session.StartAtLevel(7);
    Play("until ready true 30");

    // Level 7 for the player is index 6. It takes the place of the 2 in the record, while the gold
    // of 70 is kept.
    EXPECT_EQ(State("level"), "6");
    EXPECT_EQ(State("gold"), "70");
}

TEST_F(LevelOptionTest, ARecordThatWasSetAsideOrIsDamagedGivesBackItsGoodCopyFirst) {
    // The record was found damaged at an earlier start, or is damaged now.
    const struct {
        // In the first row the record itself is missing and only its damaged text lies aside; in
        // the second the damaged text still has the record's name.
        const char* damaged;
        int level;
    } rows[] = {{"PlayerData.json.unreadable", 7}, {"PlayerData.json", 5}};
    for (const auto& row : rows) {
        // The round before has left a good record, which would otherwise be used in place of the
        // copy. The rows also ask for different levels, so that one cannot pass on the other's
        // result.
        session.host.files.Remove("PlayerData.json");
        session.host.files.Write("PlayerData.json.bak", R"({"currentLevel": {"value": 2}, "gold": {"value": 777}})");
        session.host.files.Write(row.damaged, R"({"currentLevel": )");
        session.StartAtLevel(row.level);
        // One restart follows a kill and one an ordinary end, so the level and the restored gold
        // must both have reached the store.
        Play("restart killed\nuntil ready true 30\nrestart\nuntil ready true 30");

        EXPECT_EQ(State("level"), std::to_string(row.level - 1)) << row.damaged;
        // This amount stands only in the good copy, so it shows that the copy was restored before
        // the level was set.
        EXPECT_EQ(State("gold"), "777") << row.damaged;
    }
}

TEST_F(LevelOptionTest, TheLevelInTheStateMovesOnWhenTheNextLevelIsBuilt) {
    session.StartAtLevel(7);
    // After the tap the state still names the level just won, index 6, because the next one is not
    // built yet. The second autoplay goes on into that level and wins it.
    Play(R"(until ready true 30
            autoplay 200
            tap btn_NextGame
            expect level 6
            autoplay 200)");

    EXPECT_EQ(State("popup"), "WinPopup");
    EXPECT_EQ(State("level"), "7");
}

}  // namespace
}  // namespace hearthline
