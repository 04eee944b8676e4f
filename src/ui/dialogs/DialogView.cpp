#include "ui/dialogs/DialogView.h"

#include "animation/BaseRxAnimator.h"
#include "animation/audio/RxAudioManager.h"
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
    Parent->OnShow();
    Object().SetActive(true);
    RxAudioManager::Play(SoundIn);
    for (const Ref<BaseRxAnimator>& animator : Anims) animator->Animator_In();

    if (!StopTimeWhenShow) return;
    _earlierTimeScale = Time::Scale();
    Time::SetScale(0);
}

void DialogView::Register() {
    BaseView::Register();
    if (CloseButton) CloseButton->OnClick([this] { Close(); }).AddTo(*this);
}

void DialogView::OnDisable() {
    if (const auto scale = std::exchange(_earlierTimeScale, std::nullopt)) Time::SetScale(*scale);
}

}  // namespace hearthline
