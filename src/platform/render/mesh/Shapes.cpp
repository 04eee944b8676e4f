/*
 * Makes the basic solids as stacks of level rings, listed from the bottom up with equally many
 * vertices in each. Box and Cylinder supply an outline to Loft, which sweeps it through a bevelled
 * profile; Ball and Blot lay out their own rings, and Plate builds its triangles edge by edge.
 * JoinRings and the closing functions find vertices purely by their position in the list, so the
 * rings must be complete and nothing else may be added before them. Lofted solids stand on y = 0,
 * while a ball is centred on the origin.
 */
#include "platform/render/mesh/Shapes.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace hearthline::Shapes {
namespace {

constexpr float kQuarterTurn = glm::half_pi<float>();
// The least scale that a taper may reach; its square is the least doubled area that a triangle may
// have.
constexpr float kSmallest = 1e-4F;

/// A point of a level outline: `radius` away from `centre`, in the direction `outward`.
struct OutlinePoint {
    Vec2 centre;
    Vec2 outward;
};

/// A level cut through a solid: its height, how far it is drawn in, and the slope of its normals.
struct Ring {
    // Elevation is in radians, from a quarter turn down for the underside, through 0 for the
    // walls, to a quarter turn up for the top.
    float y;
    float inset;
    float elevation;
};

Vec2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

std::vector<OutlinePoint> Circle(int sides) {
    std::vector<OutlinePoint> outline;
    for (int side = 0; side < sides; ++side) {
        // The half step turns flat sides towards the axes: four sides put their corners at 45,
        // 135, 225 and 315 degrees.
        const float share = (static_cast<float>(side) + 0.5F) / static_cast<float>(sides);
        outline.push_back({Vec2(0), Direction(share * glm::two_pi<float>())});
    }
    return outline;
}

std::vector<OutlinePoint> RoundedRectangle(Vec2 cornerCentre, int cornerSides) {
    const Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<OutlinePoint> outline;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        // Both ends of a corner are included, so neighbouring corners share a direction and the
        // wall between them is lit as flat. With one side per corner this gives 8 points. At
        // radius 0 a corner's points coincide but keep different normals, which makes a sharp
        // edge.
        for (int side = 0; side <= cornerSides; ++side) {
            const float quarters = static_cast<float>(quadrant * cornerSides + side) / static_cast<float>(cornerSides);
            outline.push_back({cornerCentre * quadrants[quadrant], Direction(quarters * kQuarterTurn)});
        }
    }
    return outline;
}

std::vector<Ring> Profile(float height, float bevel, int steps) {
    std::vector<Ring> rings;
    // The first pass curves out from the underside to the wall, the second from the wall in to the
    // top. Height 2, bevel 0.5 and one step give rings at 0, 0.5, 1.5 and 2, drawn in by 0.5, 0, 0
    // and 0.5. Without a bevel the rings coincide in pairs but differ in their normals, so the
    // edges look sharp.
    for (const int upper : {0, 1}) {
        const float centre = upper != 0 ? height - bevel : bevel;
        for (int step = 0; step <= steps; ++step) {
            const float elevation =
                (static_cast<float>(step) / static_cast<float>(steps) + static_cast<float>(upper - 1)) * kQuarterTurn;
            rings.push_back({centre + bevel * std::sin(elevation), bevel * (1 - std::cos(elevation)), elevation});
        }
    }
    return rings;
}

/// Sharp edges and pointed tops leave triangles without area, which are not worth drawing.
void AddTriangle(Geometry& geometry, std::size_t a, std::size_t b, std::size_t c) {
    const Vec3 origin = geometry.vertices[a].position;
    const Vec3 area = glm::cross(geometry.vertices[b].position - origin, geometry.vertices[c].position - origin);
    if (glm::length(area) < kSmallest * kSmallest) return;
    for (const std::size_t index : {a, b, c}) geometry.indices.push_back(static_cast<std::uint32_t>(index));
}

void JoinRings(Geometry& geometry, std::size_t ringSize) {
    for (std::size_t lower = 0; lower + ringSize < geometry.vertices.size(); ++lower) {
        // The last vertex of a ring joins its first: in rings of 4, vertex 3 is followed by 0 and
        // vertex 7 by 4.
        const std::size_t next = (lower + 1) % ringSize == 0 ? lower + 1 - ringSize : lower + 1;
        AddTriangle(geometry, lower, lower + ringSize, next);
        AddTriangle(geometry, next, lower + ringSize, next + ringSize);
    }
}

// Fans out from the first vertex of the last ring and adds no vertices, so it relies on that
// ring's normals already pointing up. CloseBottom runs the other way round to face down.
void CloseTop(Geometry& geometry, std::size_t ringSize) {
    const std::size_t top = geometry.vertices.size() - ringSize;
    for (std::size_t i = 1; i + 1 < ringSize; ++i) AddTriangle(geometry, top, top + i + 1, top + i);
}

void CloseBottom(Geometry& geometry, std::size_t ringSize) {
    for (std::size_t i = 1; i + 1 < ringSize; ++i) AddTriangle(geometry, 0, i, i + 1);
}

void Taper(Vertex& vertex, const Solid& solid) {
    // The scale runs evenly from 1 at the bottom to the taper at the top: with height 2 and taper
    // 0.5 the slope is -0.25, so at y = 1 the scale is 0.75.
    const Vec2 slope = (solid.taper - Vec2(1)) / solid.size.y;
    // The floor keeps the division below finite at the tip of a cone.
    const Vec2 scale = glm::max(Vec2(1) + slope * vertex.position.y, Vec2(kSmallest));
    const Vec2 place(vertex.position.x, vertex.position.z);
    const Vec2 level = Vec2(vertex.normal.x, vertex.normal.z) / scale;

    // Tilts the normal to suit the slanted wall, so a narrowing solid faces slightly upwards. It
    // works from the position before scaling, so the position is changed afterwards.
    vertex.normal = glm::normalize(Vec3(level.x, vertex.normal.y - glm::dot(level, place * slope), level.y));
    vertex.position.x *= scale.x;
    vertex.position.z *= scale.y;
}

Geometry Loft(const std::vector<OutlinePoint>& outline, float radius, const Solid& solid) {
    Geometry geometry;
    // Limited so that a ring can't be drawn in past its centre and the two bevels can't overlap on
    // a low solid.
    const float bevel = std::min({solid.bevel, radius, solid.size.y / 2});
    for (const Ring& ring : Profile(solid.size.y, bevel, solid.steps)) {
        for (const OutlinePoint& point : outline) {
            const Vec2 place = point.centre + point.outward * (radius - ring.inset);
            // The cosine of a quarter turn may come out just below zero, which would point the
            // normal inwards.
            const Vec2 level = point.outward * std::max(std::cos(ring.elevation), 0.0F);
            Vertex vertex;
            vertex.position = Vec3(place.x, ring.y, place.y);
            vertex.normal = Vec3(level.x, std::sin(ring.elevation), level.y);
            Taper(vertex, solid);
            geometry.vertices.push_back(vertex);
        }
    }

    JoinRings(geometry, outline.size());
    CloseTop(geometry, outline.size());
    CloseBottom(geometry, outline.size());
    return geometry;
}

}  // namespace

Geometry Box(const Solid& solid) {
    const Vec2 half = Vec2(solid.size.x, solid.size.z) / 2.0F;
    // A bevel needs at least as much corner radius to be drawn in, hence the larger of the two, up
    // to half the narrower side.
    const float radius = std::min({std::max(solid.corner, solid.bevel), half.x, half.y});
    // Corner centres move in by the radius, so the walls stay at the given size: 2 by 4 with a
    // corner of 0.5 has centres at 0.5 and 1.5. The sides are shared among four corners, with at
    // least one each.
    return Loft(RoundedRectangle(half - radius, std::max(solid.sides / 4, 1)), radius, solid);
}

Geometry Cylinder(const Solid& solid) {
    Geometry geometry = Loft(Circle(solid.sides), solid.size.x / 2, solid);
    // Lofted as a circle as wide as x, then stretched along z to an oval; Transform corrects the
    // normals.
    geometry.Transform(glm::scale(Mat4(1), Vec3(1, 1, solid.size.z / solid.size.x)));
    return geometry;
}

Geometry Ball(const Solid& solid) {
    Geometry geometry;
    const std::vector<OutlinePoint> outline = Circle(solid.sides);
    // Two bands are the least that leave a ring between the poles. By default 12 sides give 6
    // bands, 30 degrees apart.
    const int bands = std::max(solid.bands > 0 ? solid.bands : solid.sides / 2, 2);
    for (int band = 0; band <= bands; ++band) {
        Vec2 latitude = Direction((2 * static_cast<float>(band) / static_cast<float>(bands) - 1) * kQuarterTurn);
        // The cosine of a right angle comes out a little off zero, which would keep the poles' slivers.
        if (band == 0 || band == bands) latitude = {0, latitude.y > 0 ? 1 : -1};
        for (const OutlinePoint& point : outline) {
            Vertex vertex;
            vertex.normal = Vec3(point.outward.x * latitude.x, latitude.y, point.outward.y * latitude.x);
            // Half the normal gives a ball one unit across, so scaling by the size yields the full
            // measures.
            vertex.position = vertex.normal / 2.0F;
            geometry.vertices.push_back(vertex);
        }
    }

    JoinRings(geometry, outline.size());
    geometry.Transform(glm::scale(Mat4(1), solid.size));
    return geometry;
}

Geometry Blot(const Solid& solid, float core) {
    Geometry geometry;
    const std::vector<OutlinePoint> outline = Circle(solid.sides);
    // The rim comes first, so JoinRings treats the core as the upper ring and the triangles face
    // up. A core of 0 gathers the inner ring at the centre, where the closing triangles have no
    // area and are dropped.
    for (const bool rim : {true, false}) {
        for (const OutlinePoint& point : outline) {
            Vertex vertex;
            vertex.position = Vec3(point.outward.x, 0, point.outward.y) * solid.size * (rim ? 1 : core) / 2.0F;
            vertex.color.a = rim ? 0 : 1;
            geometry.vertices.push_back(vertex);
        }
    }

    JoinRings(geometry, outline.size());
    CloseTop(geometry, outline.size());
    return geometry;
}

// The outline has to surround the origin, where the fans meet, and run clockwise with x to the
// right and y up, so that the front faces -z.
Geometry Plate(const std::vector<Vec2>& outline, float depth) {
    Geometry geometry;
    const auto add = [&geometry](Vec2 point, float z) {
        geometry.vertices.emplace_back().position = Vec3(point, z);
        // Returns an index, because a reference would dangle once the vector grows.
        return geometry.vertices.size() - 1;
    };

    // The faces rise to a low point in the middle, which gives the light some facets to catch.
    const std::size_t front = add(Vec2(0), -depth);
    const std::size_t back = add(Vec2(0), depth);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& next = outline[(i + 1) % outline.size()];
        const std::size_t a = add(outline[i], -depth / 2);
        const std::size_t b = add(next, -depth / 2);
        const std::size_t c = add(next, depth / 2);
        const std::size_t d = add(outline[i], depth / 2);
        AddTriangle(geometry, front, a, b);
        AddTriangle(geometry, back, c, d);
        AddTriangle(geometry, a, d, c);
        AddTriangle(geometry, a, c, b);
    }

    // Sets the real normals, since the vertices so far carry the default one that points up.
    geometry.Facet();
    return geometry;
}

}  // namespace hearthline::Shapes
