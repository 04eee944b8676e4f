#pragma once

#include "platform/core/Math.h"

namespace hearthline {

class Canvas;

namespace QuorlExtensions {

/// Where the main camera shows a point of the world, in the local space of a canvas; z is 0.
Vec3 WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos);

}  // namespace QuorlExtensions

}  // namespace hearthline
