#pragma once

#include "ui/popups/InScreenPopup.h"

#include <functional>
#include <vector>

namespace hearthline {

class BaseIndexBindingAction;

/// Shows one of several messages until the player confirms it.
class ConfirmPopup : public InScreenPopup {
public:
    Ref<Button> btnConfirm;
    std::vector<Ref<BaseIndexBindingAction>> onIndexActions;

    /// Chooses the message.
    void SetIndex(int index);
    /// The action runs once, after the next confirmation.
    void SetAction(std::function<void()> action) { _action = std::move(action); }

    /// Being closed in any other way counts as a confirmation.
    void OnClosedWithoutSequel() override;
    void OnDismissed() override { _action = nullptr; }

protected:
    void Register() override;
    void Prepare() override;

private:
    void Confirm();
    void RunAction();

    std::function<void()> _action;
    bool _isConfirmed = false;

    DESCRIBE(ConfirmPopup, InScreenPopup, btnConfirm, onIndexActions)
};

}  // namespace hearthline
