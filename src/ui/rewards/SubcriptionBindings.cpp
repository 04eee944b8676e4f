/*
 * Passes a subscription's status on to three groups of toggle actions. Events for the view's own
 * key keep them current, and each enabling reads the status afresh, so the toggles need not wait
 * for an event to be right.
 */
#include "ui/rewards/SubcriptionBindings.h"

#include "data/player/PlayerDataController.h"
#include "framework/events/SubjectController.h"
#include "ui/binding/Bindings.h"

namespace hearthline {

void SubcriptionBindings::Binding(const SubcriptionStatus& status) const {
    QuorlExtensions::OnChangedAll(ActiveBindings, status.IsActive);
    QuorlExtensions::OnChangedAll(ReceivableBindings, status.IsReceivable);
    QuorlExtensions::OnChangedAll(TakenBindings, status.IsTaken);
}

void SubcriptionBindings::Register() {
    BaseView::Register();
    // The stream carries every subscription's status, so those for other keys are filtered out.
    SubjectController::OnSubscription()
        .Where([this](const SubcriptionStatus& status) { return status.Key == Key; })
        .Subscribe([this](const SubcriptionStatus& status) { Binding(status); })
        .AddTo(*this);
}

void SubcriptionBindings::OnEnable() {
    BaseView::OnEnable();
    Binding(PlayerDataController::GetSubscriptionStatus(Key));
}

}  // namespace hearthline
