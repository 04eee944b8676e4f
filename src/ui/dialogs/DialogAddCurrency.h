#pragma once

#include "data/products/Product.h"
#include "ui/dialogs/DialogView.h"

#include <vector>

namespace hearthline {

class BaseIndexBindingAction;
class TweenValueText;

/// Grants a product by counting it into the wallet, and then closes by itself. However the count is cut short, the
/// player gets all of it. It runs on game time, so it must not stop time.
class DialogAddCurrency : public DialogView {
public:
    /// By the number of the product's kind.
    std::vector<Ref<BaseRxAnimator>> currencyAnimators;
    std::vector<Ref<BaseIndexBindingAction>> currencyBindingActions;
    float countDownTime = 1;
    float countDownDelay = 1;
    Ref<TweenValueText> textCountDown;
    std::vector<Ref<BaseRxAnimator>> startAnimators;

    using DialogView::Show;
    void Show(const Product& product);

    void Register() override;
    void OnDisable() override;

private:
    Routine CountThenClose();
    void Credit(int amount);

    /// Its amount is what has yet to reach the wallet.
    Product _product{Quantity::None, 0};

    DESCRIBE(DialogAddCurrency, DialogView, currencyAnimators, currencyBindingActions, countDownTime, countDownDelay,
             textCountDown, startAnimators)
};

}  // namespace hearthline
