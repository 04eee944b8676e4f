/*
 * Converts between the world, the screen and a canvas through the main camera, which must exist
 * for the conversions, and lists the objects under a point. Results on the drawing plane have
 * their z set to 0.
 */
#include "framework/helpers/ScreenSpace.h"

#include "platform/canvas/Canvas.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/picking/Colliders.h"

namespace hearthline::QuorlExtensions {

namespace {

constexpr float kGridDepth = 10;
constexpr float kGridStep = 0.54F;

float SnapToGrid(float value) {
    // Truncation rounds towards zero, so negative values go one step lower; otherwise the cells on
    // both sides of zero would merge. 1.0 snaps to 0.54, and -0.3 to -0.54.
    return (std::trunc(value / kGridStep) - (value < 0 ? 1.0F : 0.0F)) * kGridStep;
}

}  // namespace

Vec3 WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) {
    return {parentCanvas.ScreenToLocal(Camera::Main()->WorldToScreenPoint(worldPos)), 0};
}

Vec3 GetMousePostionInWorld() {
    return GetMousePostionInWorld(Input::PointerPosition());
}

Vec3 GetMousePostionInWorld(Vec2 mouseInput) {
    return {Vec2(Camera::Main()->ScreenToWorldPoint(Vec3(mouseInput, 0))), 0};
}

Vec3 GetMousePosition() {
    const Vec3 point = Camera::Main()->ScreenToWorldPoint(Vec3(Input::PointerPosition(), kGridDepth));
    // Only y gets the extra half step: a point at (1.0, 0.2) becomes (0.54, 0.27).
    return {SnapToGrid(point.x), SnapToGrid(point.y) + kGridStep / 2, 0};
}

std::vector<Ref<SceneObject>> ObjectsAt(Vec2 position) {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Collider2D>& collider : Collider2D::AllAt(position)) objects.emplace_back(collider->Object());
    return objects;
}

}  // namespace hearthline::QuorlExtensions
