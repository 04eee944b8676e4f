/*
 * Sets material properties by their identifiers and decides which materials may share a batch.
 */
#include "platform/render/Material.h"

#include "platform/core/Errors.h"

namespace hearthline {

void MaterialProperties::SetFloat(int property, float value) {
    // An unknown property throws before anything is changed.
    if (property != kTiling && property != kOffset) throw KeyNotFoundError("no such number in a material");
    (property == kTiling ? tiling : offset) = value;
}

void MaterialProperties::SetColor(int property, Color value) {
    if (property != kColor) throw KeyNotFoundError("no such colour in a material");
    color = value;
}

// The texture and the order are left out because BatchList compares them itself, the order as part
// of the sort key.
bool Material::DrawsLike(const Material& other) const {
    return blended == other.blended && onTop == other.onTop && seenThrough == other.seenThrough &&
           castsShadow == other.castsShadow && textureOffset == other.textureOffset && surface == other.surface;
}

}  // namespace hearthline
