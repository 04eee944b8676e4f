/*
 * Passes one number or flag on to the several parts that make up a button's look. The button is
 * looked up afresh at each call and not kept.
 */
#include "ui/buttons/RxButtonScript.h"

#include "platform/canvas/controls/Button.h"
#include "ui/SetupChecks.h"
#include "ui/binding/Bindings.h"
#include "ui/binding/actions/IndexTextActions.h"

namespace hearthline {

Ref<Button> RxButtonScript::Button() const {
    return GetComponent<hearthline::Button>();
}

void RxButtonScript::SetValue(int value) {
    if (HasTarget(*this, TxtValueText)) TxtValueText->OnChanged(value);
}

void RxButtonScript::SetInteractable(bool isInteractable) {
    // A missing button is reported, but the toggles below still take the new state.
    if (HasTarget(*this, Button())) Button()->interactable = isInteractable;
    ToggleAll(ActiveToggles, isInteractable);
    ToggleAll(SizeChangeToggles, isInteractable);
    ToggleAll(SpriteChangeToggles, isInteractable);
    ToggleAll(ColorChangeToggles, isInteractable);
}

// Independent of SetInteractable, so a button that cannot be pressed may still carry the mark.
void RxButtonScript::SetIndicate(bool isIndicated) {
    QuorlExtensions::OnChangedAll(Indicates, isIndicated);
}

}  // namespace hearthline
