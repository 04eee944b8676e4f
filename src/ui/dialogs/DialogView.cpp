/*
 * Shows a dialog by closing its siblings through the parent, then switching on its own object,
 * sound and animators. Closing goes through the parent as well. Hiding the object leads to
 * OnDisable, which gives up the time hold however the dialog was closed.
 */
#include "ui/dialogs/DialogView.h"

#include "animation/BaseRxAnimator.h"
#include "animation/audio/RxAudioManager.h"
#include "data/player/PlayerDataController.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Time.h"
#include "ui/dialogs/DialogParent.h"

namespace hearthline {

void DialogView::Close() {
    RxAudioManager::AudioClickButton();
    Parent->CloseAll();
}

void DialogView::Show() {
    Parent->CloseAll();
    // Comes after CloseAll, since an override of that may undo what OnShow sets up, as
    // MyDialogController does with its blocker.
    Parent->OnShow();
    Object().SetActive(true);
    RxAudioManager::Play(SoundIn);
    for (const Ref<BaseRxAnimator>& animator : Anims) animator->Animator_In();

    if (!StopTimeWhenShow) return;
    _stillTime.emplace();
    StartRoutine(WriteRecords());
}

Routine DialogView::WriteRecords() {
    // What the dialog shows has just been granted, and the save tick stands still until the dialog goes.
    co_await EndOfFrame();
    PlayerDataController::CheckSave();
}

void DialogView::Register() {
    BaseView::Register();
    if (CloseButton) CloseButton->OnClick([this] { Close(); }).AddTo(*this);
}

void DialogView::OnDisable() {
    _stillTime.reset();
}

}  // namespace hearthline
