#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// The position that animators move: the anchored one of a rectangle, otherwise the local one.
namespace Placement {

Vec3 Of(const Component& component);
void Set(const Component& component, Vec3 position);

}  // namespace Placement

}  // namespace hearthline
