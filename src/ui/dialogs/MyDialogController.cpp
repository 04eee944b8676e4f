/*
 * Routes requests for rewards, messages and refusals to the dialog that handles each. Register
 * hides the dialogs and files those under the container by their class, and GetScreen looks them
 * up there, so a request goes from a method here through GetScreen to the dialog's own Show. That
 * calls back into CloseAll and OnShow, which keep the blocker and the _onAnyShow flag in step with
 * the dialogs.
 */
#include "ui/dialogs/MyDialogController.h"

#include "animation/audio/RxAudioManager.h"
#include "data/player/PlayerDataController.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"
#include "ui/dialogs/DialogAddCurrency.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/RewardDialogs.h"
#include "ui/popups/PopupMessage.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

void AskForShop() {
    RxAudioManager::AudioClickButton();
    Log::Info("Show shop iap dialog");
}

}  // namespace

Ref<DialogView> MyDialogController::CurrentDialog() {
    for (const Ref<DialogView>& dialog : AllPopups()) {
        if (dialog->Object().IsActive()) return dialog;
    }
    return nullptr;
}

void MyDialogController::ShowReward(const ClaimedProduct& product, bool doubled) {
    GetScreen<DialogReward>().Show(product, doubled);
}

void MyDialogController::ShowReward(const std::vector<ClaimedProduct>& products, bool doubled) {
    // A list of one gold or gem product goes to the counting dialog. Two products are listed even
    // if both are gold, and an empty list goes to the listing dialog too.
    if (products.size() == 1 && IsMoney(products.front().quantity)) {
        ShowRecount(products.front());
    } else {
        GetScreen<DialogRewards>().Show(products, doubled);
    }
}

void MyDialogController::ShowRecount(const ClaimedProduct& product) {
    // Looked up before the wallet is touched, so that a missing dialog throws with the balance
    // unchanged.
    DialogAddCurrency& dialog = GetScreen<DialogAddCurrency>();
    // Without this step the dialog would add an amount that the wallet already holds.
    PlayerData().Claim(product.ReverseQuantity(), false);
    dialog.Show(product);
}

void MyDialogController::ShowAddCurrency(const std::vector<Product>& products) {
    GetScreen<DialogAddCurrency>().Show(At(products, 0));
}

void MyDialogController::ShowMessage(const std::string& message) {
    GetScreen<DialogMessage>().Show(message);
}

void MyDialogController::ShowMessage(const std::string& message, Action onClickOk, const std::string& buttonText) {
    GetScreen<DialogMessage>().Show(message, std::move(onClickOk), buttonText);
}

void MyDialogController::ShowMessage(const std::string& message, Action onClickYes, Action onClickNo) {
    GetScreen<DialogMessage>().Show(message, std::move(onClickYes), std::move(onClickNo));
}

// A quantity other than the three tested here passes without a message.
void MyDialogController::ShowNotEnough(const Product& product) {
    if (product.quantity == Quantity::Medal) {
        ScreenRoot()->popupMessage->ShowMessage("Not enough ticket");
    } else if (product.quantity == Quantity::Action) {
        Log::Error("event cannot be price");
    } else if (product.quantity == Quantity::Condition) {
        if (product.Condition() != ProductCondition::FinishStage) throw ArgumentOutOfRangeError("product");
        // For this condition, index carries the difficulty mode and amount the stage: index 1 with
        // amount 5 asks for stage 5 in the mode whose value is 1.
        ShowNotEnough(static_cast<DifficultyMode>(product.index), product.amount);
    }
}

void MyDialogController::ShowNotEnough(DifficultyMode difficultyMode, int stage) {
    const std::string message = fmt::format("You need complete mode {0} in stage {1} to unlock or you can buy now.",
                                            EnumName(difficultyMode), stage);
    ShowMessage(message, [this] {
        CloseAll();
        RxAudioManager::AudioClickButton();
    });
}

void MyDialogController::NotEnoughGold() {
    ShowMessage("You don't have enough Gold. Do you want to buy more?", [this] {
        CloseAll();
        AskForShop();
    });
}

void MyDialogController::NotEnoughGem() {
    ShowMessage("You don't have enough gem. Do you want to buy more?", AskForShop);
}

void MyDialogController::NotEnoughEnergy() {
    ShowMessage("You don't have enough energy. Do you want to buy more?", AskForShop);
}

void MyDialogController::NotEnoughPlanePiece() {
    ShowMessage("You don't have enough card to upgrade. Do you want to buy more?", AskForShop);
}

void MyDialogController::Register() {
    DialogParent::Register();
    CloseAll();
    Object().SetActive(true);
    for (const auto& dialog : dialogContainer->Object().GetComponentsInChildren<DialogView>(Inactive::Include)) {
        const DialogView& view = *dialog;
        // The key is the dialog's exact class, so a dialog is not found by its base class, and of
        // two dialogs of one class the later replaces the earlier.
        ScreenContainer[typeid(view)] = dialog;
    }
}

void MyDialogController::CloseAll() {
    DialogParent::CloseAll();
    OnItemClose();
}

void MyDialogController::OnItemClose() {
    blockUi->SetActive(false);
    _onAnyShow = false;
}

// Runs within DialogView::Show, after its CloseAll has cleared the blocker and the flag, and sets
// both again before the dialog's object is switched on.
void MyDialogController::OnShow() {
    ScreenRoot()->canvas->SetEnabled(true);
    blockUi->SetActive(true);
    _onAnyShow = true;
}

DialogView& MyDialogController::GetScreen(const std::type_info& dialogClass) {
    CheckRegister();
    const auto found = ScreenContainer.find(dialogClass);
    if (found == ScreenContainer.end()) throw KeyNotFoundError("There is no dialog " + ClassName(dialogClass));
    return *found->second;
}

}  // namespace hearthline
