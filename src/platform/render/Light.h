#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// What the shaders need to know of the light.
struct Lighting {
    Vec3 toSun = kUp;
    Vec3 sun{0};
    Vec3 sky{1};
    Vec3 bounce{1};
    /// From the world into the shadow map, and the longer side of what that map covers.
    Mat4 shadowMatrix{1};
    float shadowSpan = 0;
};

/// The sun, which shines along its object's forward axis, and the soft light from above and below.
class Light : public Component {
public:
    Color sun = kWhite;
    Color sky = kBlack;
    Color bounce = kBlack;
    /// The size of the box round the object, along the world's axes, within which shadows fall.
    Vec3 shadowBox{10};

    /// That of the light enabled last; without one, everything shows its own colour.
    static Lighting Current();

    void OnEnable() override;
    void OnDisable() override;

private:
    Lighting Describe() const;

    DESCRIBE(Light, Component, sun, sky, bounce, shadowBox)
};

}  // namespace hearthline
