#pragma once

#include "platform/host/Screen.h"
#include "platform/scene/Component.h"

#include <optional>

namespace hearthline {

/// Moves its perspective camera as close as it can while a box stays in view between the margins, whatever the
/// screen's shape, and on a screen on its side may turn it to lay the box along the screen's long side.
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
    /// Kept clear beside the box while the screen is on its side.
    float landscapeLeftMargin = 0;
    float landscapeRightMargin = 0;
    /// On its side, the camera turns a quarter about the world's upright axis where that shows the box larger, so that
    /// a box longer than wide is not left standing upright between what lies beside it.
    bool turnOnItsSide = false;
    /// The box to hold while turned, where it is not the one above: what lies beyond the board's ends need not show.
    Vec3 turnedFrom{0};
    Vec3 turnedTo{0};

    void OnEnable() override { Frame(); }

    /// The screen between the margins, in pixels from the bottom left, where nothing of the HUD lies.
    Rect Room() const { return _room; }

private:
    /// Where the camera sees the box whole with a rotation, and how far in front of it the box's middle lies.
    struct Fit {
        Vec3 position;
        float distance = 0;
    };

    void Update() override;
    void Frame();
    Rect RoomFor(bool isOnItsSide) const;
    Fit FitWith(Quat rotation, Vec3 low, Vec3 high) const;

    Vec2 _framedScreen;
    Insets _framedInsets;
    float _framedDensity = 0;
    std::optional<Quat> _madeRotation;
    Rect _room;

    DESCRIBE(CameraFraming, Component, from, to, layoutSize, topMargin, bottomMargin, landscapeTopMargin,
             landscapeBottomMargin, landscapeLeftMargin, landscapeRightMargin, turnOnItsSide, turnedFrom, turnedTo)
};

}  // namespace hearthline
