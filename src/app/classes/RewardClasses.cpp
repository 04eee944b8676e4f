/*
 * Registers the count-down views, the subscription reward popups, the shop popups with their
 * items, and finally Purchaser and EventDatabase. The dialogs that show a reward, and RewardView
 * itself, are in AddDialogClasses.
 */
#include "animation/RxAnimator.h"
#include "app/classes/Classes.h"
#include "data/shop/EventDatabase.h"
#include "data/shop/Purchaser.h"
#include "game/hud/LocationManager.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Sprite.h"
#include "platform/canvas/text/Text.h"
#include "platform/reflect/TypeOf.h"
#include "ui/countdowns/CountDownToNextDayScript.h"
#include "ui/countdowns/CountDownView.h"
#include "ui/countdowns/SubscriptionCountDownView.h"
#include "ui/popups/InscreenPopupParent.h"
#include "ui/rewards/SubcriptionRewardManagerPopup.h"
#include "ui/shop/GenericShopSelectItem.h"
#include "ui/shop/PreviewShopItemPopup.h"
#include "ui/shop/ShopItemManagerPopup.h"
#include "ui/shop/StarStatusView.h"
#include "ui/shop/UiView.h"

namespace hearthline {

void AddRewardClasses() {
    AddClasses<CountDownView, CountDownToNextDayScript, SubscriptionCountDownView>();
    // The spelling Subcription in two of these names is part of the type names, while
    // SubscriptionRewardPopup has the usual one; keep each as declared.
    AddClasses<SubcriptionBindings, SubscriptionRewardPopup, SubcriptionRewardManagerPopup>();
    AddClasses<PopupPack, ShopItemManagerPopup, PreviewShopItemPopup, GenericShopSelectItem, StarStatusView, UiView>();
    AddClasses<Purchaser, EventDatabase>();
}

}  // namespace hearthline
