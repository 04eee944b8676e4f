#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace hearthline {

class Image;
struct Point;

namespace MyUIExtensions {

/// Lays a rectangle whose pivot is at its left end from one local position to another.
void DrawUILine(RectTransform& lineRect, Vec2 position1, Vec2 position2, float width);
/// The same, keeping the rectangle's height as the line's width.
void DrawUILine(RectTransform& lineRect, Vec2 position1, Vec2 position2);

/// Makes a rectangle, centred on its pivot and anchors, cover another.
void CopySizeOf(RectTransform& thisRectTransform, const RectTransform& copyOf);

/// How a fade or a move runs, apart from its length.
struct Motion {
    float delay = 0;
    std::function<void()> onComplete;
    Ease ease = Ease::Linear;
};

/// From clear to opaque.
Tween FadeIn(Image& img, float time, const Motion& motion = {});
/// From its present alpha to clear.
Tween FadeOut(Image& img, float time, const Motion& motion = {});

/// Moves to a cell of the grid, taking `speed` seconds for each cell's width of the way.
Tween MoveTo(Transform& transform, Point to, float speed, const Motion& motion = {});
Tween MoveTo(Transform& transform, Point from, Point to, float speed, const Motion& motion = {});
/// These also scale for as long as the move takes, without its delay or ease.
Tween MoveTo(Transform& transform, Point to, Vec2 scaleTo, float speed, const Motion& motion = {});
Tween MoveTo(Transform& transform, Point from, Point to, Vec2 scaleTo, float speed, const Motion& motion = {});

}  // namespace MyUIExtensions

}  // namespace hearthline
