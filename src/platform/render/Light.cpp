/*
 * Describes the light enabled last for the shaders, or gives the default Lighting when none is
 * enabled. Each call works out the shadow matrix again from the object's present position and
 * rotation.
 */
#include "platform/render/Light.h"

#include "platform/core/Static.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hearthline {
namespace {

Static<std::vector<Ref<Light>>> enabledLights;

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

Lighting Light::Current() {
    return enabledLights.empty() ? Lighting() : enabledLights.back()->Describe();
}

void Light::OnEnable() {
    enabledLights.emplace_back(this);
}

void Light::OnDisable() {
    std::erase_if(enabledLights, [this](const Ref<Light>& light) { return !light || light == this; });
}

Lighting Light::Describe() const {
    // Rolling the view so that its upright axis follows the world's z wastes the least of the map.
    const Vec3 forward = GetTransform().Forward();
    const Mat4 turn = glm::mat4_cast(glm::inverse(LookRotation(forward, kForward)));
    Vec3 reach(0);
    // Each column is a world axis seen from the light, so the sum is half the size that encloses
    // the turned box. A box of 10 turned by 45 degrees reaches 7.07 instead of 5 along two axes.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(turn[axis])) * shadowBox[axis] / 2.0F;

    const Mat4 view = glm::translate(turn, -GetTransform().Position());
    // Dividing by the reach brings the box within -1 to 1 on each axis.
    return {.toSun = -forward,
            .sun = Channels(sun),
            .sky = Channels(sky),
            .bounce = Channels(bounce),
            .shadowMatrix = glm::scale(Mat4(1), 1.0F / reach) * view,
            .shadowSpan = 2 * std::max(reach.x, reach.y)};
}

}  // namespace hearthline
