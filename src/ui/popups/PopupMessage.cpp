/*
 * Plays the toast's animation for an accepted message and keeps its subscription in `_motion`,
 * whose disposal is what frees the toast for the next message.
 */
#include "ui/popups/PopupMessage.h"

#include "animation/RxAnimator.h"
#include "framework/views/DisposableManager.h"
#include "platform/canvas/text/Text.h"

namespace hearthline {

void PopupMessage::ShowMessage(const std::string& message) {
    if (IsShowing()) return;

    Text->text = message;
    _motion = RxAnimator->IO_AnimatorInThenOut().Subscribe().AddTo(*this);
    DisposableManager::AddToScreenChangeDisposable(_motion);
}

}  // namespace hearthline
