/*
 * Draws a link as a mesh that starts at the object's origin and runs along its z axis, with the
 * object turned towards the end. `UpdatePath` stores the way and `Redraw` rebuilds the strip from
 * it, so the way has to be set first. A redraw also hands the strip's sideways offset to the lane
 * between the houses, whose people move with it.
 */
#include "game/pieces/PathView.h"

#include "data/databases/GamePlaySettings.h"
#include "game/houses/HouseView.h"
#include "platform/core/Errors.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"

#include <algorithm>

namespace hearthline {
namespace {

constexpr int s_Tiling = PropertyId("tiling");
constexpr int s_Color = PropertyId("_color");

/// A link is a little lighter than its owner's colour, and opaque.
constexpr Color kLightening{0.1F, 0.1F, 0.1F, 1};
/// Seen through a house, a link keeps this share of its opacity.
constexpr float kThroughHouses = 0.5F;

Vertex Corner(Vec3 position, Vec2 uv) {
    Vertex vertex;
    vertex.position = position;
    vertex.uv = uv;
    return vertex;
}

}  // namespace

void PathView::Return() {
    BaseTowerGameView::Return();
    // The lane is found through both houses, so its offset has to be reset before they are
    // forgotten.
    PlacePeople(0);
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

void PathView::Redraw(bool besideTwin) {
    // With a width of 1 the strip spans x from 0 to 2 beside a twin and from -1 to 1 alone; the
    // twin faces the other way, so its right is the opposite side.
    const float aside = besideTwin ? width : 0;
    createMesh(glm::length(vec), aside);
    PlacePeople(aside);
}

void PathView::PlacePeople(float aside) const {
    // The drag's preview joins no houses.
    if (FromHouse && ToHouse) FromHouse->LaneTo(*ToHouse)->SetAside(aside);
}

void PathView::SetColor(int owner, bool /*drag*/) {
    _color = At(GamePlaySettings().pathColors, owner) + kLightening;
    Paint(_color);
}

void PathView::SetValid(bool valid) {
    // `_color` stays untouched, so a valid link gets its owner's colour back.
    Paint(valid ? _color : blockedColor);
}

void PathView::Paint(Color color) const {
    for (const Ref<MeshRenderer>& part : {meshRenderer, bullEyeFrom, bullEyeTo}) {
        if (part) part->overrides.SetColor(s_Color, color);
    }
    // `SetColor` adds 1 to the alpha, so it is capped before it is halved; otherwise an alpha of 2
    // would come out as 1, fully opaque.
    if (throughHouses)
        throughHouses->overrides.SetColor(s_Color,
                                          {color.r, color.g, color.b, std::min(color.a, 1.0F) * kThroughHouses});
}

void PathView::Test() {
    UpdatePath(Vec3(0), {10, 0, 10});
}

void PathView::createMesh(float length, float aside) {
    if (!_strip) _strip = Asset<Mesh>::Make("Procedural Grid", Geometry());

    const float left = aside - width;
    const float right = aside + width;
    Geometry& strip = _strip->EditGeometry();
    strip.vertices = {Corner({left, 0, 0}, {0, 0}), Corner({right, 0, 0}, {1, 0}), Corner({left, 0, length}, {0, 1}),
                      Corner({right, 0, length}, {1, 1})};
    strip.indices = {0, 2, 1, 1, 2, 3};
    strip.RecalculateNormals();

    meshFilter->mesh = _strip;
    // The length in full strip widths: 10 long with a width of 1 gives 5.
    meshRenderer->overrides.SetFloat(s_Tiling, length / width / 2);
    if (throughHouses) {
        throughHouses->GetComponent<MeshFilter>()->mesh = _strip;
        throughHouses->overrides.SetFloat(s_Tiling, length / width / 2);
    }
}

}  // namespace hearthline
