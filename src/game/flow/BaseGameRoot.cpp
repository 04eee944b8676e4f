/*
 * Publishes this object as the static `baseGameRoot` and routes the product and game-action
 * streams to the virtual handlers that a subclass supplies.
 */
#include "game/flow/BaseGameRoot.h"

#include "data/products/Product.h"
#include "framework/events/SubjectController.h"

namespace hearthline {

void BaseGameRoot::Register() {
    BaseView::Register();
    baseGameRoot = this;

    const auto onProduct = [this](const Product& product) {
        const ProductAction action = product.Action();
        // Products without a defined action stop here, so the handler is not called for them.
        if (action != ProductAction::Undefined) OnProductActionHandler(action, product.index, product.amount);
    };
    const auto onAction = [this](GameActionEvent action) { OnGameActionEventHandler(action); };

    DisposeWith(SubjectController::OnProductEvent().Subscribe(onProduct), *this);
    DisposeWith(SubjectController::OnGameActionEvent().Subscribe(onAction), *this);
}

}  // namespace hearthline
