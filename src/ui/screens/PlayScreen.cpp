/*
 * Passes the in-game switch on to the bound action, if one is set.
 */
#include "ui/screens/PlayScreen.h"

#include "ui/binding/BaseToggleBindingAction.h"

namespace hearthline {

void PlayScreen::SetOn(bool isOn) {
    if (onAction) onAction->OnChanged(isOn);
}

}  // namespace hearthline
