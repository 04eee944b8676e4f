/*
 * Builds small scenes from JSON, paints them into a DrawList and checks the batches, quads and
 * colours that come out. Paint comes first in each case: it replaces the canvas of the call before
 * and fills the shared list, which the tests then read directly or through PaintedArea. The
 * expected numbers rest on a screen of 540 by 960, where an object without a rect is 100 by 100 in
 * the middle.
 */
#include "platform/canvas/drawing/Painter.h"

#include "platform/canvas/graphics/Image.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

class PainterTest : public RuntimeTest {
protected:
    void Paint(const std::string& children) {
        if (_canvas) _canvas->Destroy();
        _canvas = Scenes::Build(R"({"rect": "fill", "components": {"Canvas": {}}, "children": [)" + children + "]}");
        PaintCanvases(list);
    }

    float PaintedArea() const {
        float area = 0;
        for (const DrawList::Quad& quad : list.Quads()) {
            // The cross product of a quad's diagonals is twice its area: (10, 10) and (-10, 10)
            // give 200, hence 100. Its sign follows the winding, so quads wound in opposite
            // directions would cancel out.
            const Vec2 a = quad[2].position - quad[0].position;
            const Vec2 b = quad[3].position - quad[1].position;
            area += (a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    DrawList list;

private:
    Ref<SceneObject> _canvas;
};

TEST_F(PainterTest, SpritesTextAndFlatColourShareOneBatchUntilAClipIntervenes) {
    const std::string mixed = R"({"template": "Templates/Ui/Widgets/Button"}, {"components": {"Image": {}}},
                                 {"template": "Templates/Ui/Widgets/Panel"})";
    Paint(mixed);
    EXPECT_EQ(list.Batches().size(), 1U);

    Paint(mixed + R"(, {"components": {"ClipMask": {}, "Image": {}}})");
    ASSERT_EQ(list.Batches().size(), 2U);
    // A square of 100 around the middle starts at 270 - 50 and 480 - 50.
    EXPECT_EQ(list.Batches()[1].state.clip, Rect({220, 430, 100, 100}));
}

TEST_F(PainterTest, CornersKeepTheirSizeAndShrinkEvenlyWhenTheyMust) {
    const auto cornerAtHeight = [this](const std::string& height) {
        Paint(R"({"rect": {"size": [300, )" + height +
              R"(]}, "components": {"Image": {"sprite": "Sprites/Ui/Capsule"}}})");
        return list.Quads().at(0)[2].position - list.Quads().at(0)[0].position;
    };
    // At height 200 a corner has its full 32. At 16 the upper and lower corners must share the
    // height, 8 each, and their width shrinks along with it although 300 would have room.
    EXPECT_EQ(cornerAtHeight("200"), Vec2(32));
    EXPECT_EQ(cornerAtHeight("16"), Vec2(8));
}

TEST_F(PainterTest, EveryFillMethodPaintsItsShare) {
    for (const FillMethod method : EnumValues<FillMethod>()) {
        Paint(R"({"components": {"Image": {"sprite": "Sprites/Ui/Rounded", "fillAmount": 0.375, "fillMethod": ")" +
              EnumName(method) + R"("}}})");
        // The share is 0.375 of 100 by 100, whichever shape the method cuts.
        EXPECT_NEAR(PaintedArea(), 3750, 1) << EnumName(method);
    }
}

TEST_F(PainterTest, GroupsMultiplyTheirAlphaAndAClearOneCostsNothing) {
    Paint(R"({"components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
        {"components": {"CanvasGroup": {"alpha": 0.5}, "Image": {}}},
        {"components": {"CanvasGroup": {"alpha": 0}, "Image": {}}}]})");
    ASSERT_EQ(list.Quads().size(), 1U);
    // 0.5 * 0.5 * 255 is 63.75, rounded to 64. The sibling with alpha 0 adds no quad at all.
    EXPECT_EQ(list.Quads()[0][0].color.a, 64);
}

}  // namespace
}  // namespace hearthline
