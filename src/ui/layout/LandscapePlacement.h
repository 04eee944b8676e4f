#pragma once

#include "platform/scene/Component.h"
#include "ui/layout/RectCopy.h"

#include <optional>

namespace hearthline {

/// Moves its rectangle to another corner or edge while the screen is wider than it is tall, and back when it stands
/// upright again, so that the board can take the screen's whole height.
class LandscapePlacement : public Component {
public:
    /// Where the rectangle's anchors go, as a fraction of its parent from the bottom left.
    Vec2 anchor{0.5F};
    /// From the anchor.
    Vec2 position;
    /// Its size there; 0 keeps the size that it has upright.
    Vec2 size;

    void OnCreate() override;

private:
    void Update() override;
    void Place(bool isLandscape);

    RectCopy _upright;
    std::optional<bool> _isLandscape;

    DESCRIBE(LandscapePlacement, Component, anchor, position, size)
};

}  // namespace hearthline
