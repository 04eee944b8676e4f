/*
 * Switches between screens and keeps the loading overlay up while something waits for it. A
 * switch, asked for by type or by enum value, comes down to `SwitchTo`, which works behind the
 * loading overlay, at once, or behind a fading cover; all three ways end in `Swap`, the one place
 * where `_current` changes. `ShowLoading` and `HideLoading` share a count, so that overlapping
 * waits use one overlay.
 */
#include "ui/screens/ScreenRoot.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/outside/Outside.h"
#include "platform/tween/Tween.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/screens/MenuScreens.h"
#include "ui/screens/ScreenLoading.h"

namespace hearthline {
namespace {

constexpr float kCoverFadeSeconds = 0.5F;

}  // namespace

void ScreenRoot::Register() {
    SceneLoader::Register();
    Instance = this;

    // `Swap` deactivates only the current screen, and there is none yet, so the others are hidden
    // here.
    ScreenLocator().ForEach([](BaseScreen& screen) { screen.Deactive(); });
    RunRoutine(EnumeratorShowScreen<PlayScreen>(false));
    Outside::EngineEvents().SendEvent("TEST");

    // Asks the locator and not `_current`, which is still empty while the routine above waits.
    const Ref<PlayScreen> screen = ScreenLocator().GetService<PlayScreen>();
    if (!playScreen) playScreen = screen;
    _textBindingPool = ViewPoolExtensions::CreatePool(textBindingTemplate, screen->textParent);
    CanvasRect = canvas->GetRectTransform();
}

void ScreenRoot::OnKernelLoaded() {
    SceneLoader::OnKernelLoaded();
    popupManager->Object().SetActive(true);
}

// Until `Register` sets `Instance`, callers get a default `Vec2`.
Vec2 ScreenRoot::CanvasSize() {
    return Instance ? Instance->canvas->Size() : Vec2();
}

LazyServiceLocator<BaseScreen>& ScreenRoot::ScreenLocator() {
    if (!_screenLocator) _screenLocator.emplace(screenContainer ? *screenContainer : GetTransform(), screenTemplates);
    return *_screenLocator;
}

Observable<Unit> ScreenRoot::ShowScreenAsObservable(ScreenEnum screen, bool instant) {
    switch (screen) {
        case ScreenEnum::Menu: return ShowScreenAsObservable<MenuScreen>(instant);
        case ScreenEnum::Upgrade: return ShowScreenAsObservable<UpgradeScreen>(instant);
        case ScreenEnum::WorldMap: return ShowScreenAsObservable<WorldMapScreen>(instant);
        // Play and the values after it end here. The error is thrown by the call itself, not
        // delivered through the observable.
        default: throw ArgumentOutOfRangeError("screen", EnumName(screen));
    }
}

Ref<InScreenPopup> ScreenRoot::ShowPopup(InScreenPopupEnum popup, int level, bool instant) {
    return popupManager->ShowPopup(popup, level, instant);
}

bool ScreenRoot::IsAnyPopupOrDialogShow() const {
    return popupManager->IsAnyPopupShow() || IsAnyDialogShow();
}

Ref<LocationManager> ScreenRoot::GetLocationManager() const {
    return popupManager->GetLocationManager();
}

Subscription ScreenRoot::ShowLoading() {
    // With two waits open the count is 2; disposing one leaves 1, and the overlay stays.
    ++_loadingCount;
    canvas->SetEnabled(true);
    screenLoading->ResetView();

    Subscription shown = Subscription::Open();
    shown.OnDispose([self = Ref<ScreenRoot>(this)] {
        if (self) self->HideLoading();
    });
    return shown;
}

Ref<TextBindingFrom3DToCanvas> ScreenRoot::RentText() {
    return _textBindingPool.Rent();
}

void ScreenRoot::TurnRaycast(bool isOn) {
    graphicRaycaster->SetEnabled(isOn);
}

void ScreenRoot::Test() const {
    Log::Info("IsAnyPopupOrDialogShow:{}", IsAnyPopupOrDialogShow() ? "True" : "False");
}

Observable<Unit> ScreenRoot::SwitchAsObservable(const std::type_info& screen, bool instant,
                                                std::function<void()> after) {
    // A `type_info` lives as long as the program, so keeping its address is enough. Each run gets
    // its own copy of `after`.
    return FromRoutine([self = Ref<ScreenRoot>(this), target = &screen, instant, after = std::move(after)] {
        return self->SwitchTo(target, instant, after);
    });
}

Routine ScreenRoot::SwitchTo(const std::type_info* screen, bool instant, std::function<void()> after) {
    // A screen that has not been made yet takes this way even when `instant` is set.
    if (!ScreenLocator().HasItem(*screen)) {
        CompositeSubscription overlay;
        // Held to the end of this block, so that the overlay still covers the making of the screen
        // in `Swap`.
        overlay.Add(ShowLoading());
        co_await RealSeconds(kLoadingSeconds);
        Swap(*screen, after);
        co_return;
    }
    if (instant) {
        Swap(*screen, after);
        co_return;
    }

    // Without a current screen there is nothing to cover: the swap comes at once, and only the
    // fade to 0 runs.
    if (_current) {
        interstitialScreen->alpha = 0;
        interstitialScreen->Object().SetActive(true);
        const Subscription covering = FadeCover(1);
        co_await covering;
    }
    Swap(*screen, after);

    const Subscription uncovering = FadeCover(0);
    co_await uncovering;
    interstitialScreen->Object().SetActive(false);
}

void ScreenRoot::Swap(const std::type_info& screen, const std::function<void()>& after) {
    const Ref<BaseScreen> next = ScreenLocator().GetService(screen);
    // Returns before anything has changed: the current screen and its popups stay, and `after` is
    // not called.
    if (!next) return;

    // Showing the current screen again also passes through here, so it is deactivated and then
    // shown afresh.
    if (_current) _current->Deactive();
    // Popups close before the new screen shows and before `after` runs, since either may open one
    // of its own, as the menu does with the rating popup.
    CloseAllPopupInstantly();
    _current = next;
    _current->Show();
    if (after) after();
}

// Fades from whatever alpha the cover has now. The tween holds the cover itself, not this object.
Subscription ScreenRoot::FadeCover(float alpha) {
    const Ref<CanvasGroup> cover = interstitialScreen;
    const auto get = [cover] { return cover->alpha; };
    const auto set = [cover](float value) { cover->alpha = value; };
    return Tweens::To(cover, get, set, alpha, kCoverFadeSeconds).OnRealTime().Lifetime();
}

void ScreenRoot::HideLoading() {
    if (--_loadingCount > 0) return;
    if (screenLoading) screenLoading->Object().SetActive(false);
    // The dialogs share the overlay's canvas.
    if (canvas && !IsAnyDialogShow()) canvas->SetEnabled(false);
}

bool ScreenRoot::IsAnyDialogShow() const {
    return dialogController && dialogController->OnAnyShow();
}

}  // namespace hearthline
