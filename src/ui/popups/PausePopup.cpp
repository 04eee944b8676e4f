#include "ui/popups/PausePopup.h"

#include "framework/events/SubjectController.h"
#include "framework/kernel/GameKernel.h"
#include "platform/core/Time.h"

namespace hearthline {

void PausePopup::OnClosedWithoutSequel() {
    // The kernel is paused after a win too, but only the pause action stops time as well.
    const bool isStillPaused = Kernel().pause.Value() && Time::Scale() == 0;
    if (isStillPaused) SubjectController::OnGameActionEvent().OnNext(GameActionEvent::Resume);
}

}  // namespace hearthline
