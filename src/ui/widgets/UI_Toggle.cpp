/*
 * Copies the toggle's state to three lists of items, at creation and after each change.
 */
#include "ui/widgets/UI_Toggle.h"

#include "platform/canvas/controls/Toggle.h"
#include "ui/SetupChecks.h"

namespace hearthline {

Ref<Toggle> UI_Toggle::Toggle() const {
    return GetComponent<hearthline::Toggle>();
}

void UI_Toggle::BindToggle() const {
    const bool isOn = Toggle()->IsOn();
    ToggleAll(ActiveToggles, isOn);
    ToggleAll(SizeChangeToggles, isOn);
    ToggleAll(SpriteChangeToggles, isOn);
}

void UI_Toggle::OnCreate() {
    if (!HasTarget(*this, Toggle())) return;

    // Called once directly, so that the items match the toggle before its first change.
    BindToggle();
    Toggle()->onValueChanged.Subscribe([this] { BindToggle(); }).AddTo(*this);
}

}  // namespace hearthline
