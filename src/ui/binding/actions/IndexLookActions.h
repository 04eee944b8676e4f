#pragma once

#include "platform/core/Color.h"
#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/actions/IndexCondition.h"
#include "ui/layout/RectCopy.h"

#include <vector>

namespace hearthline {

class Image;
class Material;
class MeshRenderer;
class ParticleSystem;
class RichText;
class Sprite;
class SpriteRenderer;
class Text;

/// Shows the sprite of that number, or none for a number without one.
class IndexBindingSpriteChange : public BaseIndexBindingAction {
public:
    std::vector<Asset<Sprite>> sprites;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(IndexBindingSpriteChange, BaseIndexBindingAction, sprites)
};

struct IndexConditionSprireItem : IndexCondition {
    Asset<hearthline::Sprite> Sprite;

    DESCRIBE(IndexConditionSprireItem, IndexCondition, Sprite)
};

/// Shows the sprite of the last condition that the value meets.
class IndexBindingConditionSprite : public BaseIndexBindingAction {
public:
    std::vector<IndexConditionSprireItem> Conditions;
    Asset<Sprite> DefaultSprite;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(IndexBindingConditionSprite, BaseIndexBindingAction, Conditions, DefaultSprite)
};

/// Gives its targets the colour of that number, if there is one.
class IndexBindingColorChange : public BaseIndexBindingAction {
public:
    std::vector<Color> colors;
    std::vector<Ref<Image>> targetImages;
    std::vector<Ref<SpriteRenderer>> targetRenderers;
    std::vector<Ref<Text>> targetTexts;
    std::vector<Ref<RichText>> targetRichTexts;
    std::vector<Ref<ParticleSystem>> targetParticles;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(IndexBindingColorChange, BaseIndexBindingAction, colors, targetImages, targetRenderers, targetTexts,
             targetRichTexts, targetParticles)
};

/// Gives a mesh the material of that number.
class IndexBindingMaterialChange : public BaseIndexBindingAction {
public:
    Ref<MeshRenderer> meshRenderer;
    std::vector<Asset<Material>> materials;

    /// These fill `others` and `othersComputed` with the other index actions of this object.
    void LoadOther() { others = Siblings(); }
    void LoadOther2() { othersComputed = Siblings(); }

private:
    void OnValueChanged(int index) override;
    IndexActions Siblings();

    DESCRIBE(IndexBindingMaterialChange, BaseIndexBindingAction, meshRenderer, materials)
    COMMANDS(LoadOther, LoadOther2)
};

/// Gives its object the layout of that number, or hides it for a number without one.
class IndexBindingPosition : public BaseIndexBindingAction {
public:
    std::vector<RectCopy> rectCopies;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(IndexBindingPosition, BaseIndexBindingAction, rectCopies)
};

}  // namespace hearthline
