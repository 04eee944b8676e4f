/*
 * Finds the one component whose alpha a fade drives, then reads, writes and tweens that alpha
 * through a plain float reference. The constructor makes the choice by order of type, and the
 * other methods act on that choice without looking at the object again.
 */
#include "animation/FadeTarget.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/render/drawables/SpriteRenderer.h"

namespace hearthline {

namespace {

// The fold goes through the types from left to right and looks up no more once one is found, so
// the order of the template arguments is the priority.
template <class... Kinds>
Component* FirstOf(const SceneObject& object) {
    Component* first = nullptr;
    ((first = first ? first : object.FindComponent<Kinds>()), ...);
    return first;
}

float& AlphaOf(Component& target) {
    if (auto* group = dynamic_cast<CanvasGroup*>(&target)) return group->alpha;
    if (auto* graphic = dynamic_cast<Graphic*>(&target)) return graphic->color.a;
    // The reference cast throws std::bad_cast for anything else, so a new kind in the constructor
    // may need its own branch here.
    return dynamic_cast<SpriteRenderer&>(target).color.a;
}

}  // namespace

FadeTarget::FadeTarget(const SceneObject& object, Labels labels)
    : _target(labels == Labels::PlainFirst
                  ? FirstOf<CanvasGroup, Image, SpriteRenderer, Text, RichText, WorldText>(object)
                  : FirstOf<CanvasGroup, Image, SpriteRenderer, RichText, WorldText, Text>(object)) {}

float FadeTarget::Alpha() const {
    return _target ? AlphaOf(*_target) : 0;
}

void FadeTarget::SetAlpha(float alpha) const {
    if (_target) AlphaOf(*_target) = alpha;
}

void FadeTarget::SetCatchesPointer(bool catches) const {
    if (const Ref<CanvasGroup> group = _target.As<CanvasGroup>()) group->blocksRaycasts = catches;
}

Tween FadeTarget::FadeTo(float alpha, float duration) const {
    // Both lambdas hold a copy of this FadeTarget, so the tween does not depend on how long the
    // original lives.
    const auto get = [target = *this] { return target.Alpha(); };
    // An ease that overshoots must not take the alpha out of its range.
    const auto set = [target = *this](float value) { target.SetAlpha(Clamp01(value)); };
    return Tweens::To(_target, get, set, alpha, duration);
}

void FadeTarget::KillTweens() const {
    if (_target) Tweens::KillAll(*_target);
}

}  // namespace hearthline
