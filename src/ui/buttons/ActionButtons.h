#pragma once

#include "framework/events/GameActionEvent.h"
#include "ui/binding/sources/PlayerDataIndexChange.h"
#include "ui/buttons/BaseButton.h"
#include "ui/popups/InScreenPopup.h"
#include "ui/screens/ScreenEnum.h"

namespace hearthline {

/// Sends any game action, silently.
class GameActionButton : public BaseButton {
public:
    DataChangeScripts beforeScripts;
    GameActionEvent Enum = GameActionEvent::Pause;

    /// Also writes the action's name into the button's plain label.
    std::string GetName() override;
    void Register() override;

    DESCRIBE(GameActionButton, BaseButton, beforeScripts, Enum)
};

/// Opens a popup.
class ShowPopupButton : public BaseButton {
public:
    InScreenPopupEnum popupEnum = InScreenPopupEnum::Gift;
    int popupLevel = 0;
    DataChangeScripts beforeShowScripts;

    std::string GetName() override { return "btn_show_popup_" + EnumName(popupEnum); }
    void Register() override;

    DESCRIBE(ShowPopupButton, BaseButton, popupEnum, popupLevel, beforeShowScripts)
};

/// Flips the switch that the toggle binding source of its object follows.
class RxToggleButton : public BaseButton {
public:
    std::string GetName() override;
    void OnKernelLoaded() override;

private:
    void Flip() const;
};

/// Switches to another screen, after an interstitial ad if it is set to.
class ChangeScreenButton : public Component {
public:
    ScreenEnum screenEnum = ScreenEnum::Menu;
    bool instantChange = false;
    DataChangeScripts beforeShowScripts;
    bool showInterstitial = false;

    void Start() override;

private:
    void OnClick();
    void ChangeScreen() const;

    DESCRIBE(ChangeScreenButton, Component, screenEnum, instantChange, beforeShowScripts, showInterstitial)
};

}  // namespace hearthline
