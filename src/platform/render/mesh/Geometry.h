#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace hearthline {

/// How a surface answers the light; each share runs from 0 to 1.
struct Finish {
    /// How much of the material's colour is multiplied in: the owner's colour on a house.
    float tint = 0;
    float gloss = 0;
    /// How far the surface ignores light and shadow.
    float glow = 0;
};

/// How a vertex is moved while it is drawn.
struct Joint {
    /// The signed reach, in radians, of the walk's swing about a sideways axis.
    float swing = 0;
    /// The height of that axis.
    float pivot = 0;
    /// The share of the "_Offset" property by which the vertex rises.
    float lift = 0;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
    Finish finish{};
    Joint joint{};
};

/// Indexed triangles, each wound clockwise as seen from its front.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Gives each vertex the mean normal of the triangles that share it.
    void RecalculateNormals();

    /// Gives each triangle its own vertices and normal, for a cut look.
    void Facet();

    /// Moves the vertices; a mirroring matrix also turns the triangles over, so they still face out.
    void Transform(const Mat4& matrix);

    void Append(const Geometry& other);
};

}  // namespace hearthline
