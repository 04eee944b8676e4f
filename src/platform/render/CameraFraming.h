#pragma once

#include "platform/host/Screen.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// Moves its perspective camera, without turning it, as close as it can while a box stays in view
/// between two margins, whatever the screen's shape.
class CameraFraming : public Component {
public:
    /// Opposite corners of the box, in world space.
    Vec3 from{-1};
    Vec3 to{1};
    /// The margins lie inside the safe area, and scale as a root canvas of this reference size does.
    Vec2 layoutSize{540, 960};
    float topMargin = 0;
    float bottomMargin = 0;
    /// Take the place of the two above while the screen is on its side (`Screen::IsOnItsSide`), when they are 0 or
    /// more.
    float landscapeTopMargin = -1;
    float landscapeBottomMargin = -1;

    void OnEnable() override { Frame(); }

private:
    void Update() override;
    void Frame();

    Vec2 _framedScreen;
    Insets _framedInsets;
    float _framedDensity = 0;

    DESCRIBE(CameraFraming, Component, from, to, layoutSize, topMargin, bottomMargin, landscapeTopMargin,
             landscapeBottomMargin)
};

}  // namespace hearthline
