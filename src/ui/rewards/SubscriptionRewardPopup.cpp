/*
 * Fills the popup with the subscription's rewards when it registers and pays them out when the
 * take button is clicked. The shop database supplies the list for both, so what is shown and what
 * is claimed come from the same entry. The daily record decides whether a click still pays.
 */
#include "ui/rewards/SubscriptionRewardPopup.h"

#include "animation/RxAnimator.h"
#include "animation/audio/RxAudioManager.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/ShopDatabase.h"
#include "data/player/PlayerDataController.h"
#include "data/products/MyGameExtensions.h"
#include "platform/canvas/controls/Button.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

TemplateParent<RewardView>& SubscriptionRewardPopup::TemplateParent() {
    // It is built on first use, so `Container` and `Template` must be set before the first call.
    if (!_parent) _parent.emplace(Container, Template, /*viewFirst=*/true, /*deleteAllChildren=*/true);
    return *_parent;
}

void SubscriptionRewardPopup::Show() {
    Object().SetActive(true);
    if (const Ref<RxAnimator> animator = GetComponent<RxAnimator>()) animator->Animator_In();
}

void SubscriptionRewardPopup::Register() {
    SubcriptionBindings::Register();
    MyGameExtensions::SetRewardView(TemplateParent(), Rewards());
    BtnTake->OnClick([this] { Take(); }).AddTo(*this);
}

const std::vector<Product>& SubscriptionRewardPopup::Rewards() const {
    const SubsciptionItem* item = DatabaseLoader::ShopDatabase->GetItem(Key);
    // A key without a shop entry fails here, during `Register` already, rather than showing an
    // empty list.
    if (!item) throw KeyNotFoundError("The shop has no subscription " + EnumName(Key));
    return item->rewards;
}

void SubscriptionRewardPopup::Take() {
    RxAudioManager::AudioClickButton();
    // A second click on the same day ends here, after the sound, and claims nothing.
    if (PlayerDailyData().subscriptionChecked.Get(Key)) return;

    // The mark is set before the event and the claim, so listeners find the reward taken and a
    // repeated call cannot pay twice.
    PlayerDailyData().subscriptionChecked.Set(Key, true);
    PlayerDataController::OnNextSubscription(Key);
    const std::vector<ClaimedProduct> claimed = PlayerData().Claim(Rewards(), /*save=*/true);
    ScreenRoot()->dialogController->ShowReward(claimed);
}

}  // namespace hearthline
