/*
 * Checks the helpers that build, slice, fill and merge a Grid, and the texture creator that cuts
 * cells out of a picture. A grid is given its width first and is stored row by row, and a cell is
 * named by x and then y. Small grids with distinct numbers are used so that an expected list also
 * shows which cells were visited and in what order.
 */
#include "game/grid/GridHelpers.h"

#include "game/grid/TextureCreatorScript.h"
#include "platform/canvas/graphics/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/drawables/SpriteRenderer.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using GridHelpersTest = RuntimeTest;
using namespace MyArrayExtensions;

const std::vector<int> kTwelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

TEST_F(GridHelpersTest, AFlatListFillsAGridRowByRowAndSlicesFollowIt) {
    // Three columns and four rows: cell (x, y) holds 3 * y + x + 1, so (1, 2) holds 8.
    Grid<int> grid = To2DArray(kTwelve, 3);
    const Grid<bool> even = Select(grid, [](int value) { return value % 2 == 0; });
    EXPECT_EQ(To1DArray(grid), kTwelve);
    EXPECT_THAT(GetCols(grid).back(), ElementsAre(3, 6, 9, 12));
    EXPECT_THAT(GetDiagonal1(grid, {1, 2}), ElementsAre(4, 8, 12));
    EXPECT_THAT(GetDiagonal2(grid, {2, 0}), ElementsAre(7, 5, 3));
    // A hexagonal column moves sideways by one cell after every second row: 1 and 4 are at x = 0,
    // 8 and 11 at x = 1. The second grid is a mask, and cells that are false in it are left out.
    EXPECT_THAT(GetHexaCol1(grid, Grid(3, 4, true), 1), ElementsAre(1, 4, 8, 11));
    EXPECT_THAT(GetHexaCol2(grid, even, 1), ElementsAre(8, 10));

    // Populate empties the last row, 10 to 12, and Remove empties all below 8. What is left is 8
    // at (1, 2) and 9 at (2, 2).
    Populate(grid, 0, 3, 0);
    Remove(grid, [](int value) { return value < 8; });
    EXPECT_THAT(MyPoints(grid, [](int value) { return value > 0; }), ElementsAre(Point(1, 2), Point(2, 2)));
}

TEST_F(GridHelpersTest, BadSizesAndCellsAreLoggedAndRefused) {
    std::vector<int> empty;
    EXPECT_THROW(To2DArray(kTwelve, 5), IndexOutOfRangeError);
    EXPECT_THROW(To2DArray(kTwelve, 0), ArgumentOutOfRangeError);
    // This one answers with an empty result where To2DArray throws.
    EXPECT_FALSE(To2D(kTwelve, 2, 4));
    EXPECT_THROW(GetAtPoint(Grid<int>(2, 2), {0, 2}), IndexOutOfRangeError);
    EXPECT_THROW(TakeOutOne(empty), IndexOutOfRangeError);
    EXPECT_THROW(TakeRandom(empty), IndexOutOfRangeError);
    // These are all the lines, in the order of the calls. A width of 0 and the empty lists throw
    // without logging.
    EXPECT_THAT(log, ElementsAre("Array size is not valid - Must be mutiple of 5 :12",
                                 "Length of array is not equal 12 != 2 * 4", "0/2 out of array"));
}

TEST_F(GridHelpersTest, MergePlacesAllOrNothingWhileAddMapMayLeaveAPart) {
    // ToFillMap moves the points to the origin, which leaves a 2 by 2 corner with (0, 0), (0, 1)
    // and (1, 0) filled. ToInt writes 2 for filled and 0 for empty.
    const Grid<int> corner = ToInt(ToFillMap({{5, 5}, {5, 6}, {6, 5}}), 2, 0);
    Grid<int> map = To2DArray<int>({0, 7, 0, 0, 0, 0}, 3);
    EXPECT_FALSE(Merge(map, corner, {0, 0}));
    // At x = 2 the corner's right cell would lie at x = 3, off the map, and that counts as a
    // conflict.
    EXPECT_TRUE(ConflictWith(map, corner, {2, 0}));
    EXPECT_EQ(Sum(map), 7);
    EXPECT_FALSE(AddMap(map, corner, {0, 0}));
    // The 7 at (1, 0) is in the way and stays, but the two free cells have been written although
    // the answer was false.
    EXPECT_THAT(To1DArray(map), ElementsAre(2, 7, 0, 2, 0, 0));

    Grid<bool> flags = ToBool(map);
    EXPECT_TRUE(Merge(flags, ToFillMap({{0, 0}, {1, 1}}), {1, 0}));
    // Only the two merged cells are true: ToBool does not count 2 or 7 as true.
    EXPECT_THAT(To1DArray(flags), ElementsAre(false, true, false, false, false, true));
}

TEST_F(GridHelpersTest, RandomWalksAndPicksTakeEachElementOnce) {
    Grid<int> grid(3, 2, 1);
    MyRandomForeach(grid, [](int& cell) { ++cell; });
    EXPECT_EQ(grid, Grid(3, 2, 2));
    // Nine are asked for, but with index 1 excluded only three exist, and these are returned.
    EXPECT_THAT(TakeRandomIndex(std::vector(4, 0), 9, {1}), UnorderedElementsAre(0, 2, 3));
    EXPECT_EQ(ConvertToString(std::vector{1, 2}, "list"), "list:1,2");
}

TEST_F(GridHelpersTest, TheTextureCreatorCutsAHoleAtEachCell) {
    auto& creator = Build<TextureCreatorScript>(R"({"components": {"SpriteRenderer": {},
        "TextureCreatorScript": {"Renderer": ".", "Color": "#ffffff", "HollowPoints": [[0, 0]]}}})");
    creator.Create();
    const Texture& texture = *creator.Renderer->sprite->GetTexture();
    // The hole runs from pixel 250 to 349, both included. Each edge is tested from its two sides,
    // on the diagonal.
    for (const auto& [at, alpha] : {std::pair(249, 1), {250, 0}, {349, 0}, {350, 1}}) {
        EXPECT_EQ(texture.GetPixel(at, at).a, alpha) << at;
    }
}

}  // namespace
}  // namespace hearthline
