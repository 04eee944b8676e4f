/*
 * Registers the dialog types in two groups: the parent, the controller and the plain dialogs
 * first, then the dialogs and views that show rewards. RewardView is listed here, not in
 * AddRewardClasses, which holds the count-downs, the subscription popups and the shop types.
 */
#include "animation/BaseRxAnimator.h"
#include "app/classes/Classes.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Material.h"
#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/BaseToggleBindingAction.h"
#include "ui/buttons/ButtonWithText.h"
#include "ui/dialogs/DialogAddCurrency.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/dialogs/RewardDialogs.h"
#include "ui/rewards/QuantityImageView.h"
#include "ui/text/TweenValueText.h"

namespace hearthline {

void AddDialogClasses() {
    AddClasses<DialogParent, MyDialogController, DialogView, DialogMessage, DialogAddCurrency>();
    AddClasses<DialogReward, DialogRewards, DialogQuantityPreview, RewardView, QuantityImageView>();
}

}  // namespace hearthline
