/*
 * Moves a product into the wallet piece by piece while its number runs down. Show records the
 * whole amount as uncounted and starts the count, the text's OnChanged credits each fall, and
 * OnDisable credits whatever is left.
 */
#include "ui/dialogs/DialogAddCurrency.h"

#include "animation/BaseRxAnimator.h"
#include "data/player/PlayerDataController.h"
#include "platform/core/Errors.h"
#include "ui/binding/Bindings.h"
#include "ui/text/TweenValueText.h"

namespace hearthline {
namespace {

constexpr int kAmountPerMillisecond = 5;
constexpr float kRestBeforeClosing = 0.5F;

}  // namespace

void DialogAddCurrency::Show(const Product& product) {
    Show();
    _product = product;
    PlayerData().SetUncounted(_product);
    // Saved before the count begins, so what is owed is on record if the game ends midway.
    PlayerData().Save();

    // Integer division: 100 gives 20, and an amount below 5 gives 0.
    textCountDown->IntervalTime = product.amount / kAmountPerMillisecond;
    textCountDown->Handler(TweenValueTextUpdate(textCountDown->Key, TextChangeAction::Set, product.amount, 1));
    for (const Ref<BaseRxAnimator>& animator : startAnimators) animator->Animator_In();

    const int kind = static_cast<int>(product.quantity);
    QuorlExtensions::OnChangedAll(currencyBindingActions, kind);
    if (HasIndex(currencyAnimators, kind) && currencyAnimators[kind]) currencyAnimators[kind]->Animator_InThenOut();
    StartRoutine(CountThenClose());
}

void DialogAddCurrency::Register() {
    DialogView::Register();
    textCountDown->OnChanged = [self = Ref<DialogAddCurrency>(this)](int fall) { self->Credit(fall); };
}

void DialogAddCurrency::OnDisable() {
    DialogView::OnDisable();
    // Nothing is owed before the first product is shown, or once an earlier disabling has settled
    // it.
    if (_product.quantity == Quantity::None) return;

    // The easing stops first, so it cannot credit again what the next step grants in full.
    if (textCountDown) textCountDown->StopEasing();
    Credit(_product.amount);
    _product.quantity = Quantity::None;
    PlayerDataController::Save();
}

// On real time, since play stands still behind the dialog.
Routine DialogAddCurrency::CountThenClose() {
    co_await RealSeconds(countDownDelay);
    textCountDown->Handler(TweenValueTextUpdate(textCountDown->Key, TextChangeAction::EasedTweenTo, 0, countDownTime));
    // With the default times the dialog closes after 1 + 1 + 0.5 = 2.5 seconds.
    co_await RealSeconds(countDownTime + kRestBeforeClosing);
    Close();
}

void DialogAddCurrency::Credit(int amount) {
    if (amount == 0) return;

    // A credit of 30 out of 100 records 70 as uncounted and then claims 30.
    _product.amount -= amount;
    PlayerData().SetUncounted(_product);
    PlayerData().Claim(_product.CloneAmount(amount), false);
}

}  // namespace hearthline
