/*
 * Changes indexed triangles in place: their normals, their sharing of vertices, their placing and
 * their joining. Winding carries the meaning of "outside", because normals are computed from it,
 * so whatever mirrors the vertices must also reverse the triangles.
 */
#include "platform/render/mesh/Geometry.h"

#include <numeric>
#include <utility>

namespace hearthline {

void Geometry::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);

    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices.at(indices[i]);
        Vertex& b = vertices.at(indices[i + 1]);
        Vertex& c = vertices.at(indices[i + 2]);
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += normal;
        b.normal += normal;
        c.normal += normal;
    }

    for (Vertex& vertex : vertices) {
        const float length = glm::length(vertex.normal);
        // Vertices without a triangle, or whose normals cancel out, point up instead of dividing
        // by zero.
        vertex.normal = length > 0 ? vertex.normal / length : Vec3(0, 1, 0);
    }
}

void Geometry::Facet() {
    std::vector<Vertex> separate;
    separate.reserve(indices.size());
    for (const std::uint32_t index : indices) separate.push_back(vertices.at(index));

    vertices = std::move(separate);
    std::iota(indices.begin(), indices.end(), 0U);
    RecalculateNormals();
}

void Geometry::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals perpendicular under uneven scaling; it needs a matrix
    // that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }

    if (glm::determinant(linear) >= 0) return;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Geometry::Append(const Geometry& other) {
    // Taken before the insertion, as the offset for the other geometry's indices.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

}  // namespace hearthline
