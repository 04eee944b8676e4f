#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// The axes in which a position or a turn is meant: the world's or the object's own.
ENUM(Space, World, Self);

/// `Space::Self` gives the local position.
inline Vec3 PositionIn(Space space, const Transform& transform) {
    return space == Space::Self ? transform.LocalPosition() : transform.Position();
}

inline void SetPositionIn(Space space, Transform& transform, Vec3 position) {
    space == Space::Self ? transform.SetLocalPosition(position) : transform.SetPosition(position);
}

}  // namespace hearthline
