#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

class Material;
class SpriteRenderer;

/// Some sprites and the materials that they can wear.
struct MaterialChange {
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Asset<Material> defaultMaterial;
    std::vector<Asset<Material>> indexMaterials;

    void SetDefaultMaterial() const { Apply(defaultMaterial); }
    /// The index wraps around; a negative one, or an empty list, throws `IndexOutOfRangeError`.
    void SetMaterial(int index) const;

private:
    void Apply(const Asset<Material>& material) const;

    DESCRIBE_RECORD(MaterialChange, spriteRenderers, defaultMaterial, indexMaterials)
};

/// Swaps the materials of several groups of sprites at once.
class MaterialChangeScript : public Component {
public:
    std::vector<MaterialChange> materialChanges;

    void SetDefaultMaterial() const;
    void SetMaterial(int index) const;

    DESCRIBE(MaterialChangeScript, Component, materialChanges)
    METHODS(SetDefaultMaterial, SetMaterial)
};

/// Marks an object on which materials are tried out.
class TestMateral : public Component {};

}  // namespace hearthline
