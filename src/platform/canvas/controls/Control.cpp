/*
 * Passes a click on only while interactable, and takes its pressed state from the pointer router.
 */
#include "platform/canvas/controls/Control.h"

#include "platform/canvas/events/PointerRouter.h"

namespace hearthline {

bool Control::IsPressed() const {
    return PointerRouter::Pressed() == &Object();
}

void Control::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) Activate();
}

}  // namespace hearthline
