/*
 * Checks helpers that act on objects in a scene: ray casts, rectangles, moves over the grid,
 * product lists and the pointer. Most tests build a small scene or list and compare one result
 * with a value worked out by hand. Point::PointSize is static state, so a test that relies on it
 * sets it first.
 */
#include "data/products/Product.h"
#include "framework/helpers/Lists.h"
#include "framework/helpers/MyUIExtensions.h"
#include "framework/helpers/ScreenSpace.h"
#include "framework/locators/IndexScript.h"
#include "game/grid/Point.h"
#include "platform/render/Camera.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using namespace QuorlExtensions;

using SceneHelpersTest = RuntimeTest;

TEST_F(SceneHelpersTest, ARayFindsTheNearestAcceptedComponent) {
    // The farther object is listed first, so an answer of 1 comes from depth and not from building
    // order.
    Scenes::Build(R"({"children": [
        {"position": [0, 0, 2], "components": {"Collider2D": {}, "IndexScript": {"Index": 2}}},
        {"position": [0, 0, 1], "components": {"Collider2D": {}, "IndexScript": {"Index": 1}}}]})");
    const auto isSecond = [](const IndexScript& script) { return script.Index == 2; };

    EXPECT_EQ(RayCast<IndexScript>({0, 0})->Index, 1);
    EXPECT_EQ(RayCast<IndexScript>({0, 0}, isSecond)->Index, 2);
    // RayCast goes on past components that the filter refuses, while RayCastFirstHit looks at the
    // nearest one alone and gives an empty reference.
    EXPECT_FALSE(RayCastFirstHit<IndexScript>({0, 0}, isSecond));
    EXPECT_FALSE(RayCastFirstHit<IndexScript>({5, 0}));
}

TEST_F(SceneHelpersTest, ARectangleCoversAnotherWhateverItsPivot) {
    const SceneObject& page = Scenes::Build(R"({"rect": {}, "children": [
        {"rect": {"pivot": [0, 1], "position": [10, 10], "size": [40, 20]}}, {"rect": "fill"}]})");
    RectTransform& cover = *page.Child(1).GetRectTransform();

    MyUIExtensions::CopySizeOf(cover, *page.Child(0).GetRectTransform());
    EXPECT_EQ(cover.Size(), Vec2(40, 20));
    // The pivot (0, 1) puts the top left corner at (10, 10). With a size of 40 by 20 the centre is
    // (10 + 20, 10 - 10) = (30, 0), where the covering rectangle has to sit.
    EXPECT_EQ(cover.AnchoredPosition(), Vec2(30, 0));
}

TEST_F(SceneHelpersTest, AMoveOverTheGridTakesItsTimeByTheCell) {
    Point::PointSize = 10;
    Transform& piece = SceneObject::Create("piece").GetTransform();
    // Four cells at 0.5 seconds each take 2 seconds, so after 1 second the piece is two cells
    // along.
    MyUIExtensions::MoveTo(piece, Point(0, 0), Point(4, 0), 0.5F);

    RunSeconds(1);
    EXPECT_NEAR(piece.LocalPosition().x, Point(2, 0).GetPos().x, 0.01);
}

TEST_F(SceneHelpersTest, MergingAddsUpProductsOfOneKindAndIndex) {
    const auto gold = [](int amount, int index) {
        Product product;
        product.quantity = Quantity::Gold;
        product.amount = amount;
        product.index = index;
        return product;
    };
    std::vector<Product> list{gold(5, 0)};

    // The first entry joins the existing 5 to make 7. The second finds no match for index 1 and is
    // added, and the third must merge into that new entry: 1 + 3 = 4.
    Merge(list, {gold(2, 0), gold(1, 1), gold(3, 1)});
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].amount, 7);
    EXPECT_EQ(list[1].amount, 4);
}

TEST_F(SceneHelpersTest, NamesEachEmptyEntryOfAList) {
    auto& script = Make<IndexScript>();
    EXPECT_FALSE(AnyNull(std::vector<Ref<IndexScript>>{script}, "cells"));
    EXPECT_TRUE(AnyNull(std::vector<Ref<IndexScript>>{script, nullptr}, "cells", script));
    // Positions count from 0. The first call found nothing empty and logged nothing.
    EXPECT_EQ(Logged("IndexScript at position 1 in list cells is NULL"), 1);
}

TEST_F(SceneHelpersTest, ThePointerSnapsToTheGridCellThatItIsIn) {
    auto& camera = Build<Camera>(R"({"components": {"Camera": {"orthographic": true}}})");
    const auto snapped = [&](Vec3 point) {
        // The pointer stays still and the camera moves instead: shifting it by the gap between the
        // wanted point and the pointer's present world position puts the pointer over that point.
        camera.GetTransform().SetPosition(camera.Eye() + point - GetMousePostionInWorld());
        return GetMousePosition();
    };

    // The results fit cells 1.08 wide and 0.54 high, with the centre returned. For y, 0.1 lies
    // between 0 and 0.54, giving 0.27. Below zero the cell is found by rounding down: -0.6 lies
    // between -1.08 and -0.54, giving -0.81.
    EXPECT_LT(glm::distance(snapped({0.6F, 0.1F, 0}), Vec3(0.54F, 0.27F, 0)), 0.001F);
    EXPECT_LT(glm::distance(snapped({-0.1F, -0.6F, 0}), Vec3(-0.54F, -0.81F, 0)), 0.001F);
}

}  // namespace
}  // namespace hearthline
