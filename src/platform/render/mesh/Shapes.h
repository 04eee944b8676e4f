#pragma once

#include "platform/render/mesh/Geometry.h"

#include <vector>

namespace hearthline {

/// The measures of a solid that stands on the origin.
struct Solid {
    Vec3 size{1};
    /// The radius of the upper and lower edges.
    float bevel = 0;
    /// The radius of a box's upright edges; never less than the bevel.
    float corner = 0;
    /// The number of strips that round a bevel.
    int steps = 1;
    /// The number of sides all the way round; a box spends them on its corners.
    int sides = 4;
    /// A ball's number of strips from pole to pole; 0 takes half the sides, and at least 2.
    int bands = 0;
    /// The width and depth at the top, as shares of those at the bottom.
    Vec2 taper{1};
};

/// The shapes that mesh recipes are put together from.
namespace Shapes {

Geometry Box(const Solid& solid);

Geometry Cylinder(const Solid& solid);

/// An ellipsoid centred on the origin.
Geometry Ball(const Solid& solid);

/// A level ellipse that fades out from `core`, a share of its radius, to its rim.
Geometry Blot(const Solid& solid, float core);

/// An upright plate facing -z; the outline runs clockwise round the origin as seen from there.
Geometry Plate(const std::vector<Vec2>& outline, float depth);

}  // namespace Shapes

}  // namespace hearthline
