/*
 * Sends the retry action once the popup is closed without a sequel.
 */
#include "ui/popups/GameOverPopup.h"

#include "framework/events/SubjectController.h"

namespace hearthline {

void GameOverPopup::OnClosedWithoutSequel() {
    SubjectController::OnGameActionEvent().OnNext(GameActionEvent::Retry);
}

}  // namespace hearthline
