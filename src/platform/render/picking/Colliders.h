#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace hearthline {

/// Where a ray met a collider.
struct RayHit {
    Vec3 point;
    float distance = 0;
};

/// A shape that rays can hit while it is enabled.
class Collider : public Component {
public:
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    /// How many times `step` leads from `origin` to the shape, all in the object's own space.
    virtual std::optional<float> StepsTo(Vec3 origin, Vec3 step) const = 0;

    DESCRIBE(Collider, Component)
};

/// A box that turns and scales with its object. A ray that starts inside it misses.
class BoxCollider : public Collider {
public:
    Vec3 center;
    Vec3 size{1};

private:
    std::optional<float> StepsTo(Vec3 origin, Vec3 step) const override;

    DESCRIBE(BoxCollider, Collider, center, size)
};

/// The endless x-z plane of its object.
class PlaneCollider : public Collider {
private:
    std::optional<float> StepsTo(Vec3 origin, Vec3 step) const override;
};

/// A rectangle in its object's x-y plane that points can be tested against.
class Collider2D : public Component {
public:
    Vec2 center;
    Vec2 size{1};

    /// The enabled ones that contain the world point, whatever their z; the lowest z comes first.
    static std::vector<Ref<Collider2D>> AllAt(Vec2 point);

    bool Contains(Vec2 point) const;

    DESCRIBE(Collider2D, Component, center, size)
};

}  // namespace hearthline
