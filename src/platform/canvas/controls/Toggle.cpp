/*
 * The mark follows the state before a change is announced; setting the present state does nothing.
 */
#include "platform/canvas/controls/Toggle.h"

namespace hearthline {

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;

    if (mark) mark->SetActive(on);
    onValueChanged.OnNext(on);
}

void Toggle::OnCreate() {
    if (mark) mark->SetActive(isOn);
}

}  // namespace hearthline
