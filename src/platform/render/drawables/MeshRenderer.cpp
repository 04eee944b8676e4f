/*
 * Adds a mesh to the frame's batches in one of two ways, chosen by the material that it shows. A
 * solid mesh goes in as instances that carry placement, colour and pose; a flat one is broken into
 * world-space triangles, which take neither pose nor tiling by length. The program forecast makes
 * the same choice, so the two must change together.
 */
#include "platform/render/drawables/MeshRenderer.h"

#include "platform/render/BatchList.h"
#include "platform/render/drawables/FigureAnimator.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

namespace hearthline {
namespace {

constexpr int kMostTiles = 64;

}  // namespace

const Material* MeshRenderer::ShownMaterial() const {
    if (material) return material.Get();

    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        // The nearest renderer above answers for itself, so the search goes on upward through
        // renderers that have no material either.
        if (const auto* renderer = above->FindComponent<MeshRenderer>()) return renderer->ShownMaterial();
    }
    return nullptr;
}

void MeshRenderer::Draw(BatchList& list) const {
    if (!_filter) {
        _filter = GetComponent<MeshFilter>();
        _animator = GetComponent<FigureAnimator>();
    }

    const Material* shown = ShownMaterial();
    if (!shown || !_filter || !_filter->mesh) return;

    if (shown->flat) {
        DrawFlat(list, *_filter->mesh, *shown);
    } else {
        DrawSolid(list, *_filter->mesh, *shown);
    }
}

void MeshRenderer::ForeseePrograms(std::vector<ProgramKey>& keys) const {
    const Material* shown = ShownMaterial();
    if (!shown) return;

    if (shown->flat) return ProgramForecast::AddFlat(keys, *shown);
    ProgramForecast::AddMesh(keys, *shown, false);
    // Looked up here because the stored animator is filled by drawing, which may not have happened
    // yet.
    if (GetComponent<FigureAnimator>()) ProgramForecast::AddMesh(keys, *shown, true);
}

void MeshRenderer::DrawSolid(BatchList& list, const Mesh& mesh, const Material& shown) const {
    Instance instance;
    instance.color = ShownColor(shown);
    // The renderer's own value comes first, then the material's, then 0.
    instance.offset = overrides.offset.value_or(shown.offset.value_or(0));
    // A standing figure keeps the default instance values and is drawn without the figure flag,
    // like any other mesh.
    const bool figure = _animator && _animator->Motion() != FigureMotion::Stand;
    if (figure) {
        const FigurePose pose = _animator->Pose();
        instance.limbSwing = pose.limbSwing;
        instance.rise = pose.rise;
        instance.size = pose.size;
        // The cosines and sines are taken once for the whole figure, tilt first and then roll.
        instance.turn = {std::cos(pose.tilt), std::sin(pose.tilt), std::cos(pose.roll), std::sin(pose.roll)};
    }

    const Mat4& placement = GetTransform().LocalToWorld();
    if (tileLength <= 0) {
        instance.Place(placement);
        list.AddInstance(mesh, shown, GetSortKey(), instance, figure);
        return;
    }

    // The length of the first column is the scale along x in the world. With tiledLength 1, scale
    // 10 and tileLength 3, 3.33 rounds to 3 tiles. At least one tile keeps the division below
    // valid; past the upper limit the tiles stretch instead.
    const int tiles = std::clamp(RoundToInt(tiledLength * glm::length(placement[0]) / tileLength), 1, kMostTiles);
    const float step = tiledLength / static_cast<float>(tiles);
    for (int tile = 0; tile < tiles; ++tile) {
        const float middle = (static_cast<float>(tile) + 0.5F) * step - tiledLength / 2;
        // Moving before scaling keeps the tile's middle in the object's units. In the example the
        // step is 1/3, the middles are -1/3, 0 and 1/3, and each tile is scaled by 1/9 along x.
        instance.Place(glm::scale(glm::translate(placement, kRight * middle), Vec3(step / tileLength, 1, 1)));
        list.AddInstance(mesh, shown, GetSortKey(), instance, figure);
    }
}

void MeshRenderer::DrawFlat(BatchList& list, const Mesh& mesh, const Material& shown) const {
    const Geometry& geometry = mesh.GetGeometry();
    // Tiling repeats the texture along v alone.
    const Vec2 repeats(1, overrides.tiling.value_or(shown.tiling.value_or(1)));
    const auto corner = [&](std::size_t index) -> FlatVertex {
        const Vertex& vertex = geometry.vertices[geometry.indices[index]];
        return {GetTransform().TransformPoint(vertex.position), vertex.uv * repeats, vertex.color * ShownColor(shown)};
    };

    // Adding 2 to the index, rather than taking 2 from the unsigned size, keeps an empty mesh from
    // wrapping round to a huge count.
    for (std::size_t first = 0; first + 2 < geometry.indices.size(); first += 3) {
        list.AddTriangle(shown, shown.texture.Get(), GetSortKey(),
                         {corner(first), corner(first + 1), corner(first + 2)});
    }
}

}  // namespace hearthline
