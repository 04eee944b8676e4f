/*
 * Chooses one of three placements from the screen's shape and moves the rectangle there. Update
 * works the shape out each time but calls Place only when it differs from the last, so the
 * rectangle is left alone in between.
 */
#include "ui/layout/LandscapePlacement.h"

#include "platform/canvas/Canvas.h"
#include "platform/host/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hearthline {

void LandscapePlacement::OnCreate() {
    // Must be read before Place overwrites the rectangle, as this copy is what later restores the
    // upright layout.
    _upright = RectCopy::Copy(*GetRectTransform());
    Place(ScreenShape());
}

void LandscapePlacement::Update() {
    const Shape shape = ScreenShape();
    if (shape != _shape) Place(shape);
}

LandscapePlacement::Shape LandscapePlacement::ScreenShape() {
    if (!Screen::IsOnItsSide()) return Shape::Upright;
    if (narrowWidth <= 0) return Shape::Landscape;

    // The object may be made before it is put under its canvas.
    if (!_canvas) _canvas = Object().GetComponentInParent<Canvas>();
    if (!_canvas) return Shape::Landscape;
    const Insets insets = Screen::SafeInsets();
    const Vec2 safe =
        _canvas->Size() - Vec2(insets.left + insets.right, insets.top + insets.bottom) / _canvas->PixelsPerUnit();
    // With a narrowWidth of 100 and 0.5 for each unit of height, a safe area 400 high has its
    // limit at 300: a width of 299 is narrow, 300 is not.
    return safe.x < narrowWidth + narrowWidthPerHeight * safe.y ? Shape::Narrow : Shape::Landscape;
}

void LandscapePlacement::Place(Shape shape) {
    _shape = shape;
    RectTransform& rect = *GetRectTransform();
    if (shape == Shape::Upright) {
        _upright.Apply(rect);
        return;
    }
    const bool isNarrow = shape == Shape::Narrow;
    const Vec2 at = isNarrow ? narrowAnchor : anchor;
    const Vec2 sized = isNarrow ? narrowSize : size;
    // Both anchors at one point make the size delta the rectangle's own size.
    rect.SetAnchorMin(at);
    rect.SetAnchorMax(at);
    rect.SetAnchoredPosition(isNarrow ? narrowPosition : position);
    if (sized != Vec2(0)) {
        rect.SetSizeDelta(sized);
    } else if (narrowSize != Vec2(0)) {
        // Coming back from the narrow placement, which gave it a size of its own.
        rect.SetSizeDelta(_upright.Size);
    }
}

}  // namespace hearthline
