/*
 * Registers the screens first, then the types that manage and show popups, then the single popups.
 * The shop and subscription popups are not here but in AddRewardClasses, and the dialogs are in
 * AddDialogClasses.
 */
#include "animation/RxAnimator.h"
#include "app/classes/Classes.h"
#include "data/ads/NotifyChecker.h"
#include "game/hud/LocationManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/reflect/TypeOf.h"
#include "services/promotion/CrossAppManager.h"
#include "ui/binding/Bindings.h"
#include "ui/buttons/BuiltInButton.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/GameOverPopup.h"
#include "ui/popups/InscreenPopupParent.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/PopupDisplayer.h"
#include "ui/popups/PopupMessage.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/WinPopup.h"
#include "ui/screens/MenuScreens.h"
#include "ui/screens/ScreenLoading.h"
#include "ui/screens/ScreenRoot.h"
#include "ui/screens/TemplateScreens.h"

namespace hearthline {

void AddScreenClasses() {
    AddClasses<ScreenRoot, ScreenLoading, PlayScreen, MenuScreen, UpgradeScreen, WorldMapScreen, ChildEnumScreen>();
    AddClasses<PopupManager, InscreenPopupParent, PopupDisplayer, PopupMessage>();
    // A new popup that a scene or binding names needs an entry here; writing its class and
    // including its header is not enough, because AddClasses sees just the types passed to it.
    AddClasses<PausePopup, WinPopup, GameOverPopup, RateUsPopup, ConfirmPopup, SettingPopup, PolicyPopup, ContinuePopup,
               VictoryPopup>();
}

}  // namespace hearthline
