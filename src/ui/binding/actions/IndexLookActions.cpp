/*
 * Changes how objects look according to an integer: sprite, colour, material or layout. Each
 * override calls the base first, so linked actions get the value even when this one has nothing to
 * show. Numbers without an entry are handled differently: sprites and layouts are switched off,
 * colours stay as they were, and materials stay but log the fault.
 */
#include "ui/binding/actions/IndexLookActions.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/drawables/ParticleSystem.h"
#include "platform/render/drawables/SpriteRenderer.h"
#include "ui/SetupChecks.h"
#include "ui/binding/actions/PictureTargets.h"

namespace hearthline {
namespace {

template <class Target>
void Tint(const Component& action, const std::vector<Ref<Target>>& targets, Color color) {
    for (const Ref<Target>& target : targets) {
        if (HasTarget(action, target)) target->color = color;
    }
}

}  // namespace

void IndexBindingSpriteChange::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);

    const PictureTargets targets(*this);
    targets.SetEnabled(HasIndex(sprites, index));
    if (HasIndex(sprites, index)) targets.SetSprite(sprites[index]);
}

void IndexBindingConditionSprite::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);

    // The loop has no early exit, so a later match replaces an earlier one: if the first and third
    // conditions hold, the third's sprite is shown. The default remains only when none holds.
    Asset<Sprite> sprite = DefaultSprite;
    for (const IndexConditionSprireItem& condition : Conditions) {
        if (condition.Valid(index)) sprite = condition.Sprite;
    }
    PictureTargets(*this).SetSprite(sprite);
}

void IndexBindingColorChange::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);
    if (!HasIndex(colors, index)) return;

    const Color color = colors[index];
    Tint(*this, targetImages, color);
    Tint(*this, targetRenderers, color);
    Tint(*this, targetTexts, color);
    Tint(*this, targetRichTexts, color);
    // Particle systems take the colour through startColor and not color, so Tint can't serve them.
    for (const Ref<ParticleSystem>& particles : targetParticles) {
        if (HasTarget(*this, particles)) particles->startColor = color;
    }
}

void IndexBindingMaterialChange::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);
    if (HasTarget(*this, meshRenderer) && HasEntry(*this, materials, index)) meshRenderer->material = materials[index];
}

IndexActions IndexBindingMaterialChange::Siblings() {
    IndexActions siblings = Object().GetComponents<BaseIndexBindingAction>();
    // Left in the list, this action would pass the value to itself without end.
    std::erase(siblings, Ref<BaseIndexBindingAction>(this));
    return siblings;
}

void IndexBindingPosition::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);
    // Without a rect transform the method stops before SetActive, so the object's visibility stays
    // unchanged.
    if (!HasTarget(*this, GetRectTransform())) return;

    Object().SetActive(HasIndex(rectCopies, index));
    if (HasIndex(rectCopies, index)) rectCopies[index].Apply(*GetRectTransform());
}

}  // namespace hearthline
