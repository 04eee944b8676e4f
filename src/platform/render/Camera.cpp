/*
 * Converts points between the world, the viewport and the screen, and keeps the enabled cameras in
 * the order of enabling, from which Main takes the last. Both directions of conversion rest on
 * HalfExtent, so they must agree on it; the screen versions scale the viewport ones by the
 * screen's size.
 */
#include "platform/render/Camera.h"

#include "platform/core/Static.h"
#include "platform/host/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hearthline {
namespace {

Static<std::vector<Ref<Camera>>> enabledCameras;

Vec2 ScreenSize() {
    // At least one pixel each way, so that divisions by the size never meet zero.
    return glm::max(Vec2(Screen::Size()), Vec2(1));
}

}  // namespace

Ref<Camera> Camera::Main() {
    return enabledCameras.empty() ? Ref<Camera>() : enabledCameras.back();
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

Mat4 Camera::ViewProjection() const {
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(GetTransform().Rotation())), -Eye());
    if (!orthographic) return glm::perspective(glm::radians(fieldOfView), Aspect(), nearest, farthest) * view;

    const Vec2 half = HalfExtent(0);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearest, farthest) * view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(GetTransform().Rotation()) * (world - Eye());
    const Vec2 half = HalfExtent(local.z);
    // A perspective view has no width at depth zero, so a point there is put at the centre. With
    // an orthographicSize of 5, a point 2.5 above the axis lands at 0.75.
    const Vec2 fromCentre = half.y != 0 ? Vec2(local) / half : Vec2(0);
    return {fromCentre * 0.5F + 0.5F, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec2 sideways = (Vec2(viewport) * 2.0F - 1.0F) * HalfExtent(viewport.z);
    return Eye() + GetTransform().Rotation() * Vec3(sideways, viewport.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(ScreenSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // At depth zero a perspective view shrinks to the eye, while an orthographic one keeps its
    // size in the plane through the eye.
    const Vec3 origin = ScreenToWorldPoint({screen, 0});
    return {origin, Normalized(ScreenToWorldPoint({screen, farthest}) - origin)};
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    // Empty references are dropped as well.
    std::erase_if(enabledCameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

Vec2 Camera::HalfExtent(float depth) const {
    // At 60 degrees and depth 10 this is 10 * tan(30 degrees), about 5.77.
    const float half = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    return {half * Aspect(), half};
}

}  // namespace hearthline
