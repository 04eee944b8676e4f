/*
 * Tests rays and points against shapes in each object's own space. `Raycast` carries the ray
 * there, and the shape answers with a multiple of the ray's step. The step is transformed but not
 * normalised, so the same multiple holds along the world ray, even for a scaled object.
 */
#include "platform/render/picking/Colliders.h"

#include "platform/scene/Scenes.h"

#include <limits>

namespace hearthline {

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    if (!IsActiveAndEnabled()) return std::nullopt;

    const Mat4 toLocal = glm::inverse(GetTransform().LocalToWorld());
    // With w = 1 the origin takes the object's position into account; with w = 0 the direction
    // ignores it.
    const std::optional<float> distance = StepsTo(toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0));
    const bool inReach = distance && *distance >= 0 && *distance <= maxDistance;
    if (!inReach) return std::nullopt;
    return RayHit{ray.PointAt(*distance), *distance};
}

// Narrows the stretch of ray between the three pairs of faces. With a half size of 1, an origin 5
// before the centre and a step of 2, one axis gives 2 to 3. From inside, `enter` is negative,
// which `Raycast` rejects.
std::optional<float> BoxCollider::StepsTo(Vec3 origin, Vec3 step) const {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toCentre = center[axis] - origin[axis];
        const float half = std::abs(size[axis]) / 2;
        // A ray parallel to these faces would divide by zero; it misses outright or leaves the
        // stretch as it is.
        if (step[axis] == 0) {
            if (std::abs(toCentre) > half) return std::nullopt;
            continue;
        }

        const float stepsToCentre = toCentre / step[axis];
        const float stepsInHalf = half / std::abs(step[axis]);
        enter = std::max(enter, stepsToCentre - stepsInHalf);
        leave = std::min(leave, stepsToCentre + stepsInHalf);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> PlaneCollider::StepsTo(Vec3 origin, Vec3 step) const {
    return step.y != 0 ? std::optional(-origin.y / step.y) : std::nullopt;
}

std::vector<Ref<Collider2D>> Collider2D::AllAt(Vec2 point) {
    std::vector<Ref<Collider2D>> hits = Scenes::FindComponents<Collider2D>();
    std::erase_if(hits, [point](const auto& collider) { return !collider->IsEnabled() || !collider->Contains(point); });
    // Stable, so colliders at the same z keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return a->GetTransform().Position().z < b->GetTransform().Position().z;
    });
    return hits;
}

bool Collider2D::Contains(Vec2 point) const {
    const Vec2 local = GetTransform().InverseTransformPoint({point, GetTransform().Position().z});
    return glm::all(glm::lessThanEqual(glm::abs(local - center), size / 2.0F));
}

}  // namespace hearthline
