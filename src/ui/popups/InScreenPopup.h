#pragma once

#include "animation/audio/SoundEnum.h"
#include "framework/views/BaseView.h"
#include "platform/core/Time.h"

#include <functional>
#include <optional>
#include <vector>

namespace hearthline {

class BaseRxAnimator;
class Button;
class CanvasGroup;
class InscreenPopupParent;
class LocationManager;

ENUM(PopupState, Reset, MovingIn, Showing, MovingOut);

/// Only Setting, Policy and RateUs can be opened by value.
ENUM(InScreenPopupEnum, Gift, Quest, Box, Spin, Pack, Menu, OnlineGift, EndlessInfo, Setting, Shop, Policy, RateUs,
     Pause);

/// A panel that moves in over the screen. There is one of each class, with an animator on its own object.
class InScreenPopup : public BaseView {
public:
    Ref<InscreenPopupParent> Parent;
    /// Its own anchors for things that fly to or from it.
    Ref<LocationManager> locationManager;
    PopupState state = PopupState::Reset;
    /// Whether it takes clicks already while it moves in.
    bool alwaysClickable = false;
    /// Active from the end of the in-motion to the end of the out-motion.
    std::vector<Ref<SceneObject>> activesAfterIn;
    SoundEnum soundIn = SoundEnum::PopupShow;
    SoundEnum soundOut = SoundEnum::PopupHide;
    bool busy = false;
    Ref<Button> close;
    std::vector<Ref<BaseRxAnimator>> anims;
    std::vector<Ref<BaseRxAnimator>> animsInThenOutOnStart;
    /// Whether game time stands still from the start of its show until it starts to go.
    bool pause = false;

    /// Run each time it starts to show, and each time it has moved out.
    std::function<void()> onOpen;
    std::function<void()> OnClose;

    /// Each prepares the motion now and plays it when the result is subscribed.
    Observable<Unit> ObservableAnim_In();
    Observable<Unit> ObservableAnim_Out();
    void ShowInstant();
    void Deactive();
    /// Puts its animators back into the pose that they move in from.
    void ResetPopup();
    void Clickable(bool isClickable);

    /// Closes the topmost popup, which is this one whenever the player can reach it.
    virtual void ClosePopup();
    /// Opens the popup of this class on the lowest level.
    void Show();
    void ShowPopup();

    /// Runs when it has left its level, whether it was closed, replaced or cancelled.
    virtual void OnDismissed() {}
    /// Runs before that when it was closed and nobody said what comes next. A popup that holds up the
    /// game sets it going again here.
    virtual void OnClosedWithoutSequel() {}

    Ref<BaseRxAnimator> ThisAnimator() const;
    /// Its own animator, then `anims`.
    virtual const std::vector<Ref<BaseRxAnimator>>& Animators();
    Ref<hearthline::CanvasGroup> CanvasGroup() const;

protected:
    void Register() override;
    void OnDisable() override;
    virtual void BeforeAnimIn() { Prepare(); }
    /// Runs before every show.
    virtual void Prepare() = 0;

private:
    void BeginShow();
    void FinishShow();
    void FinishHide();

    std::optional<std::vector<Ref<BaseRxAnimator>>> _animators;
    std::optional<Time::Hold> _stillTime;

    DESCRIBE(InScreenPopup, BaseView, Parent, locationManager, state, alwaysClickable, activesAfterIn, soundIn,
             soundOut, busy, close, anims, animsInThenOutOnStart, pause)
    METHODS(ClosePopup, Show, ShowPopup)
};

}  // namespace hearthline
