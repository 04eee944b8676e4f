/*
 * Applies an on or off state to components of the action's own object. Targets are looked up at
 * each trigger, so nothing has to be registered first, and a missing one leaves the action without
 * effect. The colour, sprite and material actions go through `PictureTargets`, which covers images
 * and sprite renderers alike.
 */
#include "ui/binding/actions/ToggleActions.h"

#include "animation/RxAnimator.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/text/Text.h"
#include "ui/SetupChecks.h"
#include "ui/binding/actions/PictureTargets.h"

namespace hearthline {

void ToggleBindingSetActive::Trigger(bool isOn) {
    // The animator is only called for on; switching off takes effect at once, with no animation
    // from here.
    if (isOn && startOnEnable) startOnEnable->Animator_In();
    Object().SetActive(isOn);
}

void ToggleBindingSetInteracable::Trigger(bool isOn) {
    const Ref<Button> button = GetComponent<Button>();
    if (HasTarget(*this, button)) button->interactable = isOn;
}

void ToggleBindingChangeToggle::Trigger(bool isOn) {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    if (HasTarget(*this, toggle)) toggle->SetOn(isOn);
}

void ToggleBindingColorChange::Trigger(bool isOn) {
    const PictureTargets targets(*this);
    // The picture is enabled for both states, so a disabled one appears even when the value is
    // off.
    targets.SetEnabled(true);
    targets.SetColor(isOn ? colorOn : colorOff);
}

void ToggleBindingSpriteChange::Trigger(bool isOn) {
    PictureTargets(*this).SetSprite(isOn ? spriteOn : spriteOff);
}

void ToggleBindingMaterialChange::Trigger(bool isOn) {
    PictureTargets(*this).SetMaterial(isOn ? dataOn : dataOff);
}

void ToggleBindingTextChange::Trigger(bool isOn) {
    const Ref<RichText> label = GetComponent<RichText>();
    if (HasTarget(*this, label)) label->text = isOn ? onText : offText;
}

void ToggleBindingPosition::Trigger(bool isOn) {
    const Ref<RectTransform> rect = GetRectTransform();
    if (HasTarget(*this, rect)) (isOn ? rectCopyOn : rectCopyOff).Apply(*rect);
}

}  // namespace hearthline
