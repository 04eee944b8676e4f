/*
 * Connects button clicks to game events, popups, switches and screen changes. Data change scripts
 * run before the event, popup or screen they belong to, so what follows sees the new values. A
 * screen change may first wait for an advertisement to end.
 */
#include "ui/buttons/ActionButtons.h"

#include "animation/audio/RxAudioManager.h"
#include "framework/events/SubjectController.h"
#include "framework/views/DisposableManager.h"
#include "platform/canvas/text/Text.h"
#include "platform/reactive/Timers.h"
#include "services/ads/AdsManager.h"
#include "ui/SetupChecks.h"
#include "ui/binding/sources/ToggleBindingSource.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

std::string GameActionButton::GetName() {
    // Asking for the name also rewrites the text of the first label found.
    if (const Ref<Text> label = Object().GetComponentInChildren<Text>()) label->text = EnumName(Enum);
    return "btn_" + EnumName(Enum);
}

void GameActionButton::Register() {
    BaseButton::Register();
    OnOwnClick(*this, [this] {
        ExecuteAll(beforeScripts);
        SubjectController::OnGameActionEvent().OnNext(Enum);
    });
}

void ShowPopupButton::Register() {
    BaseButton::Register();
    OnOwnClick(*this, [this] {
        ExecuteAll(beforeShowScripts);
        ScreenRoot()->ShowPopup(popupEnum, popupLevel, false);
        RxAudioManager::AudioClickButton();
    });
}

std::string RxToggleButton::GetName() {
    return "btn_toggle_" + GetComponent<ToggleBindingSource>()->GetEnumName();
}

void RxToggleButton::OnKernelLoaded() {
    BaseButton::OnKernelLoaded();
    OnOwnClick(*this, [this] { Flip(); });
}

void RxToggleButton::Flip() const {
    const Ref<ToggleBindingSource> source = GetComponent<ToggleBindingSource>();
    // For a computed switch this is its result and not its input, so the next input value writes
    // over the flip.
    ReactiveProperty<int>* property = HasTarget(*this, source) ? source->Property() : nullptr;
    if (!property) return;

    RxAudioManager::AudioClickButton();
    property->SetOn(!property->IsOn());
}

void ChangeScreenButton::Start() {
    OnOwnClick(*this, [this] { OnClick(); });
}

void ChangeScreenButton::OnClick() {
    RxAudioManager::AudioClickButton();
    if (!showInterstitial) return ChangeScreen();

    if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial("to_" + EnumName(screenEnum), true);
    // Each frame checks whether an advertisement is showing, and the first one without it changes
    // the screen. `Take(1)` keeps that from repeating on later frames. Without an ads manager the
    // wait still runs.
    const Subscription wait = Timers::EveryFrame()
                                  .Where([] { return !AdsManager::AdsShowed.Value(); })
                                  .Take(1)
                                  .Subscribe([this] { ChangeScreen(); })
                                  .AddTo(*this);
    // The wait also belongs to two shared groups; if either is disposed first, the screen does not
    // change.
    DisposableManager::AddToWaveDisposable(wait);
    DisposableManager::AddToScreenChangeDisposable(wait);
}

void ChangeScreenButton::ChangeScreen() const {
    // The scripts run here and not at the click, so a wait that is cancelled leaves the player's
    // data unchanged.
    ExecuteAll(beforeShowScripts);
    ScreenRoot::Instance->ShowScreenAsObservable(screenEnum, instantChange).Subscribe();
}

}  // namespace hearthline
