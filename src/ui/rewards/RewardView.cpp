/*
 * Fills a reward cell from a product and opens a preview of it on a click. `SetData` stores the
 * product that `LoadInventory` and `Preview` read later, so it has to come before them. `SetImage`
 * and `SetClaimed` change the picture and the mark without touching that product.
 */
#include "ui/rewards/RewardView.h"

#include "animation/audio/RxAudioManager.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/RewardDescriptors.h"
#include "data/player/PlayerDataController.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "ui/binding/Bindings.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/dialogs/RewardDialogs.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void RewardView::SetData(const hearthline::Product& product, bool claimed) {
    // The cell keeps its own copy, so the preview does not depend on the caller's product staying
    // alive.
    _product = product;
    SetClaimed(claimed);
    SetImage(product.quantity, product.index);
    if (TxtAmount) TxtAmount->text = std::to_string(product.amount);
    QuorlExtensions::OnChangedAll(AmountBindings, product.amount);
}

void RewardView::SetClaimed(bool claimed) {
    if (Claimed) Claimed->SetActive(claimed);
}

void RewardView::SetImage(Quantity quantity, int index) {
    if (Image) Image->sprite = DatabaseLoader::RewardDescriptors->GetRewardImage(quantity, index);
    if (FragmentIcon) FragmentIcon->SetActive(IsFragment(quantity));
}

void RewardView::LoadInventory() {
    // Quantity and index together pick the inventory entry, and the amount held replaces the text
    // that `SetData` wrote.
    const int held = PlayerDataController::PlayerData().GetInventory(_product.quantity, _product.index);
    TxtAmount->text = std::to_string(held);
}

void RewardView::Register() {
    FrameworkView::Register();
    if (PreviewButton) PreviewButton->OnClick([this] { Preview(); }).AddTo(*this);
}

void RewardView::Preview() const {
    RxAudioManager::AudioClickButton();
    if (!ScreenRoot::Instance) return;

    MyDialogController& dialogs = *ScreenRoot::Instance->dialogController;
    // A click while another dialog is open makes its sound but opens no preview.
    if (!dialogs.OnAnyShow()) dialogs.GetScreen<DialogQuantityPreview>().Show(_product);
}

}  // namespace hearthline
