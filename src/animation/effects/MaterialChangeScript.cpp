/*
 * Swaps materials on groups of sprite renderers, handing one index to every group, which resolves
 * it against its own list.
 */
#include "animation/effects/MaterialChangeScript.h"

#include "platform/core/Errors.h"
#include "platform/render/drawables/SpriteRenderer.h"

namespace hearthline {

void MaterialChange::SetMaterial(int index) const {
    // Wraps past the end: with 3 materials, index 4 picks entry 1. An empty list skips the
    // remainder, which would divide by zero.
    Apply(At(indexMaterials, indexMaterials.empty() ? index : index % SizeOf(indexMaterials)));
}

void MaterialChange::Apply(const Asset<Material>& material) const {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) renderer->material = material;
}

void MaterialChangeScript::SetDefaultMaterial() const {
    for (const MaterialChange& change : materialChanges) change.SetDefaultMaterial();
}

void MaterialChangeScript::SetMaterial(int index) const {
    for (const MaterialChange& change : materialChanges) change.SetMaterial(index);
}

}  // namespace hearthline
