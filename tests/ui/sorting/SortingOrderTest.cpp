/*
 * Builds one object with a canvas, two sprite renderers and a sorting component from JSON, applies
 * the order and checks the numbers that reach each target.
 */
#include "ui/sorting/SortingOrder.h"

#include "platform/canvas/Canvas.h"
#include "platform/core/Errors.h"
#include "platform/render/drawables/SpriteRenderer.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using SortingOrderTest = RuntimeTest;

TEST_F(SortingOrderTest, ABandMovesTheCanvasAndEachGroupByItsOwnOffset) {
    auto& order =
        Build<SortingOrder>(R"({"rect": {}, "components": {"Canvas": {}, "SpriteRenderer": {}, "SpriteRenderer#2": {},
        "SortingOrder": {"SortingLayerData": {"SortingEnum": "World2DPopup140", "Offset": 5, "TargetRenderers": ["."],
                                              "Others": [{"Offset": -2, "TargetRenderers": [".:SpriteRenderer#2"]}]}}}})");
    order.Apply();
    const SpriteRenderers sprites = order.Object().GetComponents<SpriteRenderer>();
    // The layer gives 140. The main offset makes that 145, while the second group's -2 counts from
    // 140 and not from 145, hence 138.
    EXPECT_EQ(order.GetComponent<Canvas>()->sortingOrder, 145);
    EXPECT_EQ(sprites[0]->sortingOrder, 145);
    EXPECT_EQ(sprites[1]->sortingOrder, 138);
    EXPECT_THROW(order.Apply0(), IndexOutOfRangeError);
}

}  // namespace
}  // namespace hearthline
