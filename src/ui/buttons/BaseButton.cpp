/*
 * Looks up the button once, at the call, so one added to the object later gets no handler.
 */
#include "ui/buttons/BaseButton.h"

#include "platform/canvas/controls/Button.h"
#include "ui/SetupChecks.h"

namespace hearthline {

void OnOwnClick(Component& owner, std::function<void()> handler) {
    const Ref<Button> button = owner.GetComponent<Button>();
    if (HasTarget(owner, button)) button->OnClick(std::move(handler)).AddTo(owner);
}

}  // namespace hearthline
