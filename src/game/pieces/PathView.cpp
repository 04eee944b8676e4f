#include "game/pieces/PathView.h"

#include "data/databases/GamePlaySettings.h"
#include "platform/core/Errors.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"

namespace hearthline {
namespace {

constexpr int s_Tiling = PropertyId("tiling");
constexpr int s_Color = PropertyId("_color");

/// A link is a little lighter than its owner's colour, and opaque.
constexpr Color kLightening{0.1F, 0.1F, 0.1F, 1};

Vertex Corner(Vec3 position, Vec2 uv) {
    Vertex vertex;
    vertex.position = position;
    vertex.uv = uv;
    return vertex;
}

}  // namespace

void PathView::Return() {
    BaseTowerGameView::Return();
    FromHouse = nullptr;
    ToHouse = nullptr;
}

void PathView::UpdatePath(Vec3 from, Vec3 to) {
    vec = to - from;
    GetTransform().SetPosition(from);
    GetTransform().SetRotation(LookRotation(vec));

    if (bullEyeFrom && bullEyeTo) {
        bullEyeFrom->GetTransform().SetLocalPosition(Vec3(0));
        bullEyeTo->GetTransform().SetLocalPosition({0, 0, glm::length(vec)});
    }
    Redraw(false);
}

void PathView::Redraw(bool half) {
    createMesh(half ? glm::length(vec) / 2 : glm::length(vec));
}

void PathView::SetColor(int owner, bool /*drag*/) {
    _color = At(GamePlaySettings().pathColors, owner) + kLightening;

    for (const Ref<MeshRenderer>& part : {meshRenderer, bullEyeFrom, bullEyeTo}) {
        if (part) part->overrides.SetColor(s_Color, _color);
    }
}

void PathView::SetValid(bool valid) {
    meshRenderer->overrides.SetColor(s_Color, valid ? _color : blockedColor);
}

void PathView::Test() {
    UpdatePath(Vec3(0), {10, 0, 10});
}

void PathView::createMesh(float length) {
    if (!_strip) _strip = Asset<Mesh>::Make("Procedural Grid", Geometry());

    Geometry& strip = _strip->EditGeometry();
    strip.vertices = {Corner({-width, 0, 0}, {0, 0}), Corner({width, 0, 0}, {1, 0}),
                      Corner({-width, 0, length}, {0, 1}), Corner({width, 0, length}, {1, 1})};
    strip.indices = {0, 2, 1, 1, 2, 3};
    strip.RecalculateNormals();

    meshFilter->mesh = _strip;
    meshRenderer->overrides.SetFloat(s_Tiling, length / width / 2);
}

}  // namespace hearthline
