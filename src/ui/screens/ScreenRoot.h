#pragma once

#include "framework/kernel/SceneLoader.h"
#include "framework/locators/ServiceLocator.h"
#include "framework/pools/ViewPool.h"
#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "platform/core/Static.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/PlayScreen.h"

#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

namespace hearthline {

class Canvas;
class CanvasGroup;
class Image;
class LocationManager;
class MyDialogController;
class PointerRaycaster;
class PopupMessage;
class ScreenLoading;

/// The root of the interface: it switches the screens, and holds the popups, dialogs, toast and labels.
class ScreenRoot : public SceneLoader {
public:
    /// How long the loading overlay shows when a screen or a popup is first used, in real time.
    static constexpr float kLoadingSeconds = 0.25F;

    static inline Ref<ScreenRoot> Instance;
    static inline Ref<RectTransform> CanvasRect;
    /// For subscriptions that last as long as the program.
    static inline Static<CompositeSubscription> Disposables;

    /// The canvas of the dialogs and the loading overlay, which is on only while they need it.
    Ref<Canvas> canvas;
    Ref<PointerRaycaster> graphicRaycaster;
    Ref<PlayScreen> playScreen;
    /// Where screens are made; this object when unset.
    Ref<Transform> screenContainer;
    std::vector<Ref<BaseScreen>> screenTemplates;
    Ref<ScreenLoading> screenLoading;
    Ref<MyDialogController> dialogController;
    Ref<PopupMessage> popupMessage;
    /// The cover behind which an animated switch swaps the screens.
    Ref<CanvasGroup> interstitialScreen;
    Ref<LocationManager> locationManager;
    Ref<PopupManager> popupManager;
    /// The canvas of the panel behind the banner, and that panel.
    Ref<Canvas> canvasForAdaptive;
    Ref<Image> adaptivePanel;
    Ref<BaseScreen> startScreen;
    Ref<TextBindingFrom3DToCanvas> textBindingTemplate;

    /// The size of the canvas in its own units, which follows the window.
    static Vec2 CanvasSize();

    /// Empty until the first switch.
    Ref<BaseScreen> Current() const { return _current; }
    bool IsPlayScreen() const { return _current && _current == playScreen; }
    LazyServiceLocator<BaseScreen>& ScreenLocator();

    /// The switch to a screen, on real time. It closes every popup.
    template <class T>
    Routine EnumeratorShowScreen(bool instant, std::function<void()> afterScreenShowed = nullptr) {
        return SwitchTo(&typeid(T), instant, std::move(afterScreenShowed));
    }

    /// These run the switch when they are subscribed.
    Observable<Unit> ShowScreenAsObservable(ScreenEnum screen, bool instant);

    template <class T>
    Observable<Unit> ShowScreenAsObservable(bool instant) {
        return SwitchAsObservable(typeid(T), instant, nullptr);
    }

    template <class T, class TPopup>
    Observable<Unit> ShowScreenAsObservable(bool instant, int popupLevel) {
        return SwitchAsObservable(typeid(T), instant, [this, popupLevel] { ShowPopup<TPopup>(popupLevel, false); });
    }

    /// `showPopupBefore` shows it at once, without its motion.
    template <class T>
    Ref<T> ShowPopup(int popUpLevel = 0, bool showPopupBefore = false) {
        return popupManager->ShowPopup<T>(popUpLevel, showPopupBefore);
    }

    Ref<InScreenPopup> ShowPopup(InScreenPopupEnum popup, int level, bool instant);
    void CloseAllPopupInstantly() { popupManager->CloseAllPopUp(); }
    void CloseCurrentPopup() { popupManager->CloseCurrentPopup(); }
    Ref<InScreenPopup> GetCurrentPopup() const { return popupManager->GetCurrentPopup(); }
    bool IsAnyPopupOrDialogShow() const;
    /// That of the topmost popup that has one.
    Ref<LocationManager> GetLocationManager() const;

    /// Shows the loading overlay, and the canvas that it lies on, until the result is disposed.
    Subscription ShowLoading();

    Ref<TextBindingFrom3DToCanvas> RentText();

    /// Switch the play screen's in-game part off and on.
    void Prepare() { playScreen->SetOn(false); }
    void InitGame() { playScreen->SetOn(true); }

    void TurnRaycast(bool isOn);
    void Test() const;

protected:
    void Register() override;
    void OnKernelLoaded() override;

private:
    Observable<Unit> SwitchAsObservable(const std::type_info& screen, bool instant, std::function<void()> after);
    Routine SwitchTo(const std::type_info* screen, bool instant, std::function<void()> after);
    void Swap(const std::type_info& screen, const std::function<void()>& after);
    Subscription FadeCover(float alpha);
    void HideLoading();
    bool IsAnyDialogShow() const;

    Ref<BaseScreen> _current;
    std::optional<LazyServiceLocator<BaseScreen>> _screenLocator;
    ViewPool<TextBindingFrom3DToCanvas> _textBindingPool;
    /// How many waits are showing the loading overlay.
    int _loadingCount = 0;

    DESCRIBE(ScreenRoot, SceneLoader, canvas, graphicRaycaster, playScreen, screenContainer, screenTemplates,
             screenLoading, dialogController, popupMessage, interstitialScreen, locationManager, popupManager,
             canvasForAdaptive, adaptivePanel, startScreen, textBindingTemplate)
    METHODS(TurnRaycast, CloseCurrentPopup, CloseAllPopupInstantly)
    COMMANDS(Test)
};

}  // namespace hearthline
