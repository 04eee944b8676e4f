/*
 * Draws a sprite as one tinted quad centred on its object, using a shared plain material when none
 * is set. The forecast and the drawing fall back to the same material, so the program foreseen is
 * the one used.
 */
#include "platform/render/drawables/SpriteRenderer.h"

#include "platform/canvas/graphics/Sprite.h"
#include "platform/render/BatchList.h"

namespace hearthline {
namespace {

const Material& PlainSpriteMaterial() {
    // Built at first use and kept until the program ends, so references to it stay valid after a
    // draw returns.
    static const Material material = [] {
        Material plain;
        plain.surface = "Textured";
        plain.flat = true;
        plain.blended = true;
        return plain;
    }();
    return material;
}

}  // namespace

void SpriteRenderer::ForeseePrograms(std::vector<ProgramKey>& keys) const {
    ProgramForecast::AddFlat(keys, material ? *material : PlainSpriteMaterial());
}

void SpriteRenderer::Draw(BatchList& list) const {
    if (!sprite) return;

    const Material& shown = material ? *material : PlainSpriteMaterial();
    const Color tint = color * ShownColor(shown);
    const auto corner = [&](Vec2 share) -> FlatVertex {
        // Centres the quad: a sprite of 200 by 100 has its first corner at (-1, -0.5).
        const Vec2 local = (share - 0.5F) * sprite->Size() / kPixelsPerUnit;
        return {GetTransform().TransformPoint({local, 0}), sprite->Uv().Min() + sprite->Uv().Size() * share, tint};
    };
    list.AddQuad(shown, sprite->GetTexture().Get(), GetSortKey(),
                 {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

}  // namespace hearthline
