/*
 * Fills the reward and preview dialogs with their data. Each Show first calls the inherited one,
 * which closes the other dialogs and switches this one on, and only then sets the contents. The OK
 * buttons of both reward dialogs share one handler, attached in Register, that closes the dialogs
 * and checks for a due subscription reward.
 */
#include "ui/dialogs/RewardDialogs.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/RewardDescriptors.h"
#include "data/shop/SubsciptionItem.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/text/Text.h"
#include "ui/dialogs/DialogParent.h"
#include "ui/popups/PopupDisplayer.h"
#include "ui/rewards/QuantityImageView.h"

namespace hearthline {
namespace {

/// What was just granted may have been a subscription, whose first reward is then due.
void CloseThenOfferSubscription(Button& button, DialogView& dialog) {
    const auto close = [&dialog] {
        // Parent is read at the click and not at Register, so it may be set in between. Closing
        // comes first, so that it cannot close what the check opens.
        dialog.Parent->CloseAll();
        if (PopupDisplayer::Instance) PopupDisplayer::Instance->Check(SubscriptionKey::DailyGem);
    };
    button.OnClick(close).AddTo(dialog);
}

}  // namespace

void DialogReward::Show(const Product& product, bool doubled) {
    Show();
    RewardView->SetData(product, doubled);
}

void DialogReward::Register() {
    DialogView::Register();
    CloseThenOfferSubscription(*BtnMessageOK, *this);
}

TemplateParent<RewardView>& DialogRewards::TemplateParent() {
    // Built once, on first use, so ParentViews and Template must be set by then.
    if (!_parent) _parent.emplace(ParentViews, Template);
    return *_parent;
}

void DialogRewards::Show(const std::vector<ClaimedProduct>& products, bool doubled) {
    Show();
    TemplateParent().Populate(products, [doubled](RewardView& cell, int /*index*/, const Product& product) {
        if (product.Action() == ProductAction::Subscription) {
            cell.Object().SetActive(false);
        } else {
            cell.SetData(product, doubled);
        }
    });
}

void DialogRewards::Register() {
    DialogView::Register();
    CloseThenOfferSubscription(*BtnMessageOk, *this);
}

void DialogQuantityPreview::Show(Quantity quantity, int index) {
    Show();
    if (ImgView) ImgView->SetData(quantity, index);
    if (RewardView) RewardView->SetImage(quantity, index);
    TxtDescription->text = DatabaseLoader::RewardDescriptors->GetPreviewDescription(quantity, index);
}

}  // namespace hearthline
