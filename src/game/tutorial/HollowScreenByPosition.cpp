/*
 * Frames a rectangle of grid cells with four bars, laid out from its lower left cell.
 */
#include "game/tutorial/HollowScreenByPosition.h"

#include <algorithm>

namespace hearthline {
namespace {

constexpr float kPixelsPerUnit = 100;

}  // namespace

void HollowScreenByPosition::Show() {
    const float cell = hearthline::Point::PointSize;
    const Vec2 added(AddCol, AddRow);
    const Vec2 middle = glm::max(added - 0.5F, 0.0F) * cell;
    // With cells of 1, one added column and an overlap of 0.1, the right bar goes to 1.4 and the
    // left to -0.4.
    const Vec2 highEdge = (added + 0.5F) * cell - Outer;
    const float lowEdge = Outer - cell / 2;

    GetTransform().SetLocalPosition(Point.GetPos());
    Bottom->SetLocalPosition({middle.x, lowEdge, 0});
    Top->SetLocalPosition({middle.x, highEdge.y, 0});
    Left->SetLocalPosition({lowEdge, middle.y, 0});
    Right->SetLocalPosition({highEdge.x, middle.y, 0});
    // One added column makes the hole two cells wide, hence the 1.
    SetHoleWidth(cell * kPixelsPerUnit / static_cast<float>(SpriteSize) * (added.x + 1));
}

void HollowScreenByPosition::Black() {
    GetTransform().SetLocalPosition(Vec3(0));
    Left->SetLocalPosition(Vec3(0));
    Right->SetLocalPosition(Vec3(0));
    // Without width the top and bottom bars cover nothing, so their places can stay.
    SetHoleWidth(0);
}

void HollowScreenByPosition::SetHoleWidth(float scale) {
    const Vec3 barScale(scale, Bottom->LocalScale().y, 0);
    Top->SetLocalScale(barScale);
    Bottom->SetLocalScale(barScale);
}

}  // namespace hearthline
