/*
 * Carries a popup through its states: Reset, MovingIn, Showing, MovingOut and back to Reset. An
 * animated show splits into BeginShow, the motions and FinishShow, and an instant one runs both
 * halves in one call. Clicks, the busy flag and the hold on game time change along with the state,
 * and FinishHide ends the cycle by switching the object off.
 */
#include "ui/popups/InScreenPopup.h"

#include "animation/RxAnimator.h"
#include "animation/RxAnimatorControllerExtension.h"
#include "animation/audio/RxAudioManager.h"
#include "framework/helpers/Hierarchy.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Log.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void InScreenPopup::Register() {
    BaseView::Register();
    if (close) close->OnClick([this] { ClosePopup(); }).AddTo(*this);
}

Observable<Unit> InScreenPopup::ObservableAnim_In() {
    // This runs on the call, not on subscription, so a result that nobody subscribes to leaves the
    // popup busy and in MovingIn.
    BeginShow();
    ResetPopup();
    for (const Ref<BaseRxAnimator>& animator : animsInThenOutOnStart) {
        if (animator) animator->Animator_InThenOut();
    }
    // The motions may outlast the popup, so the reference is checked before it is used.
    return RxAnimatorControllerExtension::WhenAllMoveIn(Animators()).Do([self = Ref<InScreenPopup>(this)] {
        if (self) self->FinishShow();
    });
}

Observable<Unit> InScreenPopup::ObservableAnim_Out() {
    // Play goes on behind it as it leaves; its level still takes the clicks until it has gone.
    _stillTime.reset();
    state = PopupState::MovingOut;
    RxAudioManager::Play(soundOut);
    Clickable(false);
    busy = true;
    return RxAnimatorControllerExtension::WhenAllMoveOut(Animators()).Do([self = Ref<InScreenPopup>(this)] {
        if (self) self->FinishHide();
    });
}

void InScreenPopup::ShowInstant() {
    BeginShow();
    // Puts the animators straight at their shown pose, so that FinishShow can follow without
    // waiting for a motion.
    RxAnimatorControllerExtension::SetAtAnimationIn(Animators(), true);
    FinishShow();
}

// Takes the popup away without an out-motion; FinishHide is not reached, so OnClose does not run.
void InScreenPopup::Deactive() {
    if (const Ref<BaseRxAnimator> animator = ThisAnimator()) {
        animator->ResetAnimation(false);
        state = PopupState::Reset;
    }
    _stillTime.reset();
    Object().SetActive(false);
}

void InScreenPopup::ResetPopup() {
    RxAnimatorControllerExtension::Reset(Animators(), false);
    RxAnimatorControllerExtension::Reset(animsInThenOutOnStart, false);
}

void InScreenPopup::Clickable(bool isClickable) {
    if (const auto group = CanvasGroup()) group->blocksRaycasts = isClickable;
}

void InScreenPopup::ClosePopup() {
    ScreenRoot()->CloseCurrentPopup();
}

void InScreenPopup::Show() {
    Log::Info("ShowPopup<{}>", ClassName(typeid(*this)));
    ScreenRoot()->popupManager->ShowPopup(typeid(*this), 0, false);
}

void InScreenPopup::ShowPopup() {
    Log::Error("What");
}

Ref<BaseRxAnimator> InScreenPopup::ThisAnimator() const {
    return GetComponent<RxAnimator>();
}

const std::vector<Ref<BaseRxAnimator>>& InScreenPopup::Animators() {
    // Built on first use and then kept, so later changes to the list of extra animators are not
    // seen.
    if (!_animators) {
        _animators = anims;
        _animators->insert(_animators->begin(), ThisAnimator());
        // Drops empty references, including the one just inserted when the object has no animator
        // of its own.
        std::erase(*_animators, Ref<BaseRxAnimator>());
    }
    return *_animators;
}

Ref<CanvasGroup> InScreenPopup::CanvasGroup() const {
    return GetComponent<hearthline::CanvasGroup>();
}

void InScreenPopup::OnDisable() {
    BaseView::OnDisable();
    // Lets go of game time even when the object is switched off without an out-motion, which would
    // otherwise leave it held.
    _stillTime.reset();
}

void InScreenPopup::BeginShow() {
    // An animator hides its object when it registers, so that must be over before the object is shown.
    if (const Ref<BaseRxAnimator> animator = ThisAnimator()) animator->CheckRegister();

    // A hold that is still there is kept, so showing again before a hide does not take a second
    // one.
    if (pause && !_stillTime) _stillTime.emplace();
    state = PopupState::MovingIn;
    BeforeAnimIn();
    RxAudioManager::Play(soundIn);
    Clickable(alwaysClickable);
    busy = true;
    Object().SetActive(true);
    if (onOpen) onOpen();
}

void InScreenPopup::FinishShow() {
    busy = false;
    Clickable(true);
    state = PopupState::Showing;
    QuorlExtensions::SetActive(activesAfterIn, true);
}

void InScreenPopup::FinishHide() {
    busy = false;
    state = PopupState::Reset;
    Object().SetActive(false);
    QuorlExtensions::SetActive(activesAfterIn, false);
    // Comes last, so the callback finds the popup inactive, no longer busy and in Reset.
    if (OnClose) OnClose();
}

}  // namespace hearthline
