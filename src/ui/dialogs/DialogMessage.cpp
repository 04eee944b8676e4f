/*
 * Shows a message in three forms: text alone, text with OK, or text with Yes and No. Both button
 * forms start from the plain one, which hides the three buttons, so none is left over from an
 * earlier message.
 */
#include "ui/dialogs/DialogMessage.h"

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/text/Text.h"
#include "ui/buttons/ButtonWithText.h"
#include "ui/dialogs/DialogParent.h"

namespace hearthline {

void DialogMessage::Show(const std::string& message) {
    Show();
    TxtMessage->text = message;
    BtnMessageOK->Object().SetActive(false);
    BtnMessageYes->Object().SetActive(false);
    BtnMessageNo->Object().SetActive(false);
}

void DialogMessage::Show(const std::string& message, Action onClickOk, const std::string& buttonText) {
    Show(message);
    BtnMessageOK->Object().SetActive(true);
    BtnMessageOK->Text->text = buttonText;
    Offer(*BtnMessageOK->Button, std::move(onClickOk), CloseAllAction());
}

void DialogMessage::Show(const std::string& message, Action onClickYes, Action onClickNo) {
    Show(message);
    // Closing comes before the action here, so a dialog that the action opens is not closed with
    // this one.
    Offer(*BtnMessageYes, CloseAllAction(), std::move(onClickYes));
    Offer(*BtnMessageNo, CloseAllAction(), std::move(onClickNo));
}

void DialogMessage::Offer(Button& button, Action first, Action second) {
    button.Object().SetActive(true);
    // Handlers of an earlier message live as long as the dialog and would otherwise run too.
    button.RemoveClickHandlers();
    // An empty action adds no handler, which leaves a button that just closes.
    if (first) button.OnClick(std::move(first)).AddTo(*this);
    if (second) button.OnClick(std::move(second)).AddTo(*this);
}

DialogMessage::Action DialogMessage::CloseAllAction() const {
    return [parent = Parent] { parent->CloseAll(); };
}

}  // namespace hearthline
