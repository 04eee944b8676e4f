#pragma once

#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace hearthline {

class Component;
class SceneObject;

/// The one thing on an object that a fade changes: the first that it has of a canvas group, an
/// image, a sprite renderer and a label. Without any, it reads 0 and ignores every change.
class FadeTarget {
public:
    /// Which of the labels counts on an object that has several.
    enum class Labels { PlainFirst, RichFirst };

    FadeTarget() = default;
    explicit FadeTarget(const SceneObject& object, Labels labels = Labels::PlainFirst);

    explicit operator bool() const { return static_cast<bool>(_target); }

    float Alpha() const;
    void SetAlpha(float alpha) const;
    /// Whether a canvas group catches the pointer; the other targets have no such switch.
    void SetCatchesPointer(bool catches) const;

    /// Needs a target.
    Tween FadeTo(float alpha, float duration) const;
    void KillTweens() const;

private:
    Ref<Component> _target;
};

}  // namespace hearthline
