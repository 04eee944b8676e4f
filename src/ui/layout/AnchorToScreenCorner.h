#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

ENUM(AnchorEnum, TOP, LEFT, RIGHT, BOTTOM, CENTER);

/// The edge at which a warning shows, by where the danger is or which way it moves.
ENUM(WarningType, None, BorderX, DirectionDown, DirectionUp, DirectionRightToLeft, DirectionLeftToRight, BorderY);

/// Places an object of the world just inside an edge of the main camera's view.
class AnchorToScreenCorner : public Component {
public:
    AnchorEnum AnchorAt = AnchorEnum::TOP;
    /// The object's size in world units.
    Vec2 Size;

    /// `ratio` is the place along the edge, from 0 to 1.
    void Anchor(float ratio) { Anchor(AnchorAt, ratio); }
    void Anchor(AnchorEnum anchorAt, float ratio);
    /// Moves it to the position and from there straight to an edge.
    void Anchor(Vec3 startPosition, WarningType warningType);
    void Test(float ratio) { Anchor(ratio); }

    /// The point that lies `size` inside an edge, at the coordinate `position` along it.
    static Vec3 GetAnchor(AnchorEnum anchorAt, float position, Vec2 size);
    static AnchorEnum GetReverseAnchor(AnchorEnum anchorAt);

    DESCRIBE(AnchorToScreenCorner, Component, AnchorAt, Size)
    COMMANDS(Test)
};

}  // namespace hearthline
