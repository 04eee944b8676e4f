/*
 * Records where the object has been and draws the path as a level ribbon with a pointed head. Each
 * late update drops expired points and then adds one if the object has moved far enough. Drawing
 * joins neighbouring points with quads, whose width comes from each point's age and its place in
 * the trail.
 */
#include "platform/render/drawables/TrailRenderer.h"

#include "platform/core/Time.h"
#include "platform/render/BatchList.h"

namespace hearthline {
namespace {

constexpr std::size_t kUsualPoints = 64;
/// The head is drawn out to a point this many widths ahead of the object.
constexpr float kTipLength = 0.9F;

}  // namespace

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    Clear();
    _points.reserve(kUsualPoints);
}

void TrailRenderer::LateUpdate() {
    // The newest point stays, so that the next move has something to start from.
    const double now = Time::RealNow();
    while (_points.size() > 1 && now - _points.front().time > seconds) _points.erase(_points.begin());

    const Vec3 position = GetTransform().Position();
    if (_points.empty() || glm::distance(position, _points.back().position) >= spacing)
        _points.push_back({position, now});
}

void TrailRenderer::ForeseePrograms(std::vector<ProgramKey>& keys) const {
    if (material) ProgramForecast::AddFlat(keys, *material);
}

void TrailRenderer::Draw(BatchList& list) const {
    if (!material || _points.size() < 2) return;

    const Color color = ShownColor(*material);
    const auto edge = [&](std::size_t index, float side) -> FlatVertex {
        // Side runs from -1 at one edge to 1 at the other, which maps to 0 and 1 across the
        // texture.
        return {_points[index].position + HalfWidthAt(index) * side, Vec2((side + 1) / 2, 0), color};
    };

    const std::size_t head = _points.size() - 1;
    for (std::size_t i = 0; i < head; ++i) {
        list.AddQuad(*material, nullptr, GetSortKey(), {edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1)});
    }

    // The cross product with up turns the half width to point forward, level with the ground. A
    // fresh head of width 1 has its tip 0.9 ahead; as the head ages, the tip draws in with the
    // width.
    const Vec3 tip = _points[head].position + glm::cross(HalfWidthAt(head), kUp) * 2.0F * kTipLength;
    for (const float side : {-1.0F, 1.0F}) {
        const FlatVertex rim = edge(head, side);
        list.AddTriangle(*material, nullptr, GetSortKey(), {edge(head, 0), rim, {tip, rim.uv, color}});
    }
}

Vec3 TrailRenderer::HalfWidthAt(std::size_t index) const {
    // The oldest point has no width, which closes the tail to a point and keeps the index below
    // from going under 0.
    if (index == 0) return Vec3(0);

    // Taken across both neighbours to smooth the bends; the newest point has none after it and
    // uses itself.
    const Vec3 along = _points[std::min(index + 1, _points.size() - 1)].position - _points[index - 1].position;
    const float life = 1 - Progress(static_cast<float>(Time::RealNow() - _points[index].time), seconds);
    const float shareOfLength = static_cast<float>(index) / static_cast<float>(_points.size() - 1);
    // The smaller share wins, so the trail narrows toward its tail even when all points are fresh,
    // and also fades while the object rests. The division above needs two points, which drawing
    // has checked.
    return Normalized(glm::cross(kUp, along)) * width / 2.0F * std::min(life, shareOfLength);
}

}  // namespace hearthline
