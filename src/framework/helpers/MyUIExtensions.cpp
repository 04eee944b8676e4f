/*
 * Lays out line and overlay rectangles and builds the fades and grid moves of the interface. Each
 * fade or move creates a tween and passes it through one function that applies the delay, ease and
 * completion callback. The move overloads build on each other: those with a start cell place the
 * transform first, and those with a scale start a second tween beside the move.
 */
#include "framework/helpers/MyUIExtensions.h"

#include "framework/helpers/Rotations.h"
#include "game/grid/Point.h"
#include "platform/canvas/graphics/Image.h"

namespace hearthline::MyUIExtensions {

namespace {

constexpr float kCentre = 0.5F;

Tween Shaped(const Tween& tween, const Motion& motion) {
    return tween.SetDelay(motion.delay).SetEase(motion.ease).OnComplete(motion.onComplete);
}

// The getter and setter hold the image by reference, so they are valid only while it exists.
Tween FadeTo(Image& image, float alpha, float time) {
    return Tweens::To(
        image, [&image] { return image.color.a; }, [&image](float value) { image.color.a = value; }, alpha, time);
}

Vec3 PlaceOf(Point cell) {
    return {Vec2(cell.GetPos()), 0};
}

// The time depends on where the transform is at the moment of the call, so any start position must
// be set before. A way of 6 units with cells of 2 and a speed of 0.5 takes 1.5 seconds. A cell
// size of 0 gives a time of 0 rather than a division by zero.
float TravelTime(const Transform& transform, Point to, float speed) {
    const float cellSize = Point::PointSize;
    return cellSize > 0 ? glm::distance(Vec2(transform.LocalPosition()), Vec2(PlaceOf(to))) / cellSize * speed : 0;
}

}  // namespace

void DrawUILine(RectTransform& lineRect, Vec2 position1, Vec2 position2, float width) {
    lineRect.SetLocalPosition(Vec3(position1, 0));
    // The length becomes the rectangle's x size, which the rotation then turns towards the second
    // point. From (0, 0) to (3, 4) it is 5 long, at about 53 degrees.
    lineRect.SetSizeDelta({glm::distance(position1, position2), width});
    lineRect.SetLocalRotation(QuorlExtensions::GetRotateQuaternion(position1, position2));
}

void DrawUILine(RectTransform& lineRect, Vec2 position1, Vec2 position2) {
    DrawUILine(lineRect, position1, position2, lineRect.SizeDelta().y);
}

void CopySizeOf(RectTransform& thisRectTransform, const RectTransform& copyOf) {
    // Pivot and anchors come first: only with both anchors at one point does the size delta equal
    // the full size.
    thisRectTransform.SetPivot(Vec2(kCentre));
    thisRectTransform.SetAnchorMin(Vec2(kCentre));
    thisRectTransform.SetAnchorMax(Vec2(kCentre));
    thisRectTransform.SetSizeDelta(copyOf.Size());
    thisRectTransform.SetPosition(copyOf.Position());

    // Setting the position lined up this centred pivot with the other's pivot, so the rectangle
    // still has to move to the other's centre. For a size of 100 by 40 with its pivot at (0, 0)
    // that is a shift of (50, 20).
    const Vec2 pivotToCentre = copyOf.Size() * (Vec2(kCentre) - copyOf.Pivot());
    thisRectTransform.SetLocalPosition(thisRectTransform.LocalPosition() + Vec3(pivotToCentre, 0));
}

Tween FadeIn(Image& img, float time, const Motion& motion) {
    // The image turns clear at once, even when the motion has a delay.
    img.color.a = 0;
    return Shaped(FadeTo(img, 1, time), motion);
}

Tween FadeOut(Image& img, float time, const Motion& motion) {
    return Shaped(FadeTo(img, 0, time), motion);
}

Tween MoveTo(Transform& transform, Point to, float speed, const Motion& motion) {
    return Shaped(Tweens::LocalMove(transform, PlaceOf(to), TravelTime(transform, to, speed)), motion);
}

Tween MoveTo(Transform& transform, Point from, Point to, float speed, const Motion& motion) {
    transform.SetLocalPosition(PlaceOf(from));
    return MoveTo(transform, to, speed, motion);
}

Tween MoveTo(Transform& transform, Point to, Vec2 scaleTo, float speed, const Motion& motion) {
    // The scale tween gets the same travel time as the move because both are worked out before the
    // transform starts moving. Only the move's tween is returned, so the caller has no handle on
    // the scaling.
    Tweens::Scale(transform, Vec3(scaleTo, 0), TravelTime(transform, to, speed));
    return MoveTo(transform, to, speed, motion);
}

Tween MoveTo(Transform& transform, Point from, Point to, Vec2 scaleTo, float speed, const Motion& motion) {
    transform.SetLocalPosition(PlaceOf(from));
    return MoveTo(transform, to, scaleTo, speed, motion);
}

}  // namespace hearthline::MyUIExtensions
