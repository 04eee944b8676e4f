#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// A view of the world along the object's forward axis, filling the screen.
///
/// Screen points are pixels and viewport points shares of the screen, both from the bottom left;
/// their z is the distance in front of the camera.
class Camera : public Component {
public:
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// The upright angle of a perspective view.
    float fieldOfView = 60;
    float nearest = 0.3F;
    float farthest = 1000;
    Color background = kBlack;

    /// The camera that was enabled last of those that are enabled; the one that is drawn.
    static Ref<Camera> Main();

    /// Width divided by height.
    float Aspect() const;
    Vec3 Eye() const { return GetTransform().Position(); }
    Mat4 ViewProjection() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts at the camera itself, whatever `nearest` is.
    Ray ScreenPointToRay(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of what is seen at that distance.
    Vec2 HalfExtent(float depth) const;

    DESCRIBE(Camera, Component, orthographic, orthographicSize, fieldOfView, nearest, farthest, background)
};

}  // namespace hearthline
