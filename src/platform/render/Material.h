#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/reflect/Describe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hearthline {

class Texture;

/// The number that stands for a material property's name.
constexpr int PropertyId(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
    return static_cast<int>(hash);
}

/// The values of a material that may differ between renderers within one draw call.
struct MaterialProperties {
    /// "_color": multiplied into a flat surface, or into the tinted parts of a mesh.
    static constexpr int kColor = PropertyId("_color");
    /// "tiling": how often the pattern of a flat surface repeats along v.
    static constexpr int kTiling = PropertyId("tiling");
    /// "_Offset": how far the vertices that lift are raised.
    static constexpr int kOffset = PropertyId("_Offset");

    std::optional<Color> color;
    std::optional<float> tiling;
    std::optional<float> offset;

    // These throw `KeyNotFoundError` for a property that no shader has.
    void SetFloat(int property, float value);
    void SetColor(int property, Color value);

    DESCRIBE_RECORD(MaterialProperties, color, tiling, offset)
};

/// How a surface is drawn. Copy one with `Asset<Material>::Make(*original)`.
class Material : public MaterialProperties {
public:
    /// The pattern's file in Shaders/Surfaces/.
    std::string surface = "Plain";
    Asset<Texture> texture;
    Vec2 textureOffset;
    /// Unlit, two-sided and merged with others of its kind; for small meshes that differ from each other.
    bool flat = false;
    /// See-through, and so drawn after everything opaque.
    bool blended = false;
    /// Never hidden by what stands in front of it.
    bool onTop = false;
    /// Above 0, it shows only where something stands at least this far in front of it, and the figures are drawn
    /// over it: what lies on the ground can be seen through a house.
    float seenThrough = 0;
    bool castsShadow = true;
    /// Lower orders are drawn first.
    int order = 0;

    /// Whether the two can share a draw call, given the same texture and order.
    bool DrawsLike(const Material& other) const;

    DESCRIBE(Material, MaterialProperties, surface, texture, textureOffset, flat, blended, onTop, seenThrough,
             castsShadow, order)
};

}  // namespace hearthline
