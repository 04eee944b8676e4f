/*
 * Checks the undo history of a game and the saving of its start level as JSON, both without a
 * runtime.
 */
#include "game/levels/GameData.h"

#include "platform/reflect/Json.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

// The houses are default ones, so these levels differ only in how many they have, which is enough
// to tell states apart.
Level LevelOfHouses(std::size_t count) {
    return {std::vector<HouseData>(count), {}};
}

TEST(GameDataTest, StatesAreTakenBackOneByOneDownToTheStart) {
    GameData game(LevelOfHouses(1));
    game.AddState(LevelOfHouses(2));
    game.AddState(LevelOfHouses(3));
    EXPECT_EQ(game.GetLastState(), LevelOfHouses(3));

    EXPECT_EQ(game.TakeOutLastState(), LevelOfHouses(2));
    EXPECT_EQ(game.TakeOutLastState(), LevelOfHouses(1));
    // The start itself is not taken out: the call returns nothing, and the game can go on adding
    // states.
    EXPECT_FALSE(game.TakeOutLastState());

    game.AddState(LevelOfHouses(2));
    game.nUndo = 0;
    // Drops the added state and also brings the undo count from 0 back to 5.
    game.ClearMoves();
    EXPECT_EQ(game.GetLastState(), LevelOfHouses(1));
    EXPECT_EQ(game.nUndo, 5);
}

TEST(GameDataTest, TheSavedTextKeepsEveryFieldOfAHouseAndAnObstacle) {
    const HouseData house{{1, 2, 3}, 2, 10, 60, 1, 4, 1.5F, 3, 0.7F, 0.9F, {10, 20}, 3, {5, 2, 3, 4, true}};
    const ImpedimentData wall{1, {4, 5, 6}, {1, 2, 1}, Quat(0.5F, 0.5F, -0.5F, 0.5F)};
    const GameData game(Level{{house}, {wall}});

    const std::string text = ToJson(game);
    EXPECT_THAT(text, testing::HasSubstr(R"("position":{"x":)"));
    EXPECT_EQ(FromJson<GameData>(text).startState, game.startState);
}

}  // namespace
}  // namespace hearthline
