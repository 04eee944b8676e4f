/*
 * Runs a stored action once, whether the player confirms or the popup is closed with no sequel.
 * The flag, cleared before every show, tells the two ways apart.
 */
#include "ui/popups/ConfirmPopup.h"

#include "platform/canvas/controls/Button.h"
#include "ui/binding/Bindings.h"

#include <utility>

namespace hearthline {

void ConfirmPopup::SetIndex(int index) {
    QuorlExtensions::OnChangedAll(onIndexActions, index);
}

void ConfirmPopup::OnClosedWithoutSequel() {
    if (std::exchange(_isConfirmed, true)) return;
    RunAction();
}

void ConfirmPopup::Register() {
    InScreenPopup::Register();
    if (btnConfirm) btnConfirm->OnClick([this] { Confirm(); }).AddTo(*this);
}

void ConfirmPopup::Prepare() {
    _isConfirmed = false;
}

void ConfirmPopup::Confirm() {
    // Set before the close, so that OnClosedWithoutSequel finds it and leaves the action to this
    // method.
    _isConfirmed = true;

    // Taken first, since a popup without motions is dismissed within the close.
    const std::function<void()> action = std::exchange(_action, nullptr);
    ClosePopup();
    if (action) action();
}

void ConfirmPopup::RunAction() {
    // The member is emptied before the call, so an action that sets a new one does not lose it.
    if (const std::function<void()> action = std::exchange(_action, nullptr)) action();
}

}  // namespace hearthline
