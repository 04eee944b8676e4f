#pragma once

#include "ui/dialogs/DialogView.h"

#include <functional>
#include <string>

namespace hearthline {

class ButtonWithText;
class RichText;

/// A message with no button, with one, or with Yes and No.
class DialogMessage : public DialogView {
public:
    using Action = std::function<void()>;

    Ref<RichText> TxtMessage;
    Ref<ButtonWithText> BtnMessageOK;
    Ref<Button> BtnMessageYes;
    Ref<Button> BtnMessageNo;

    using DialogView::Show;
    void Show(const std::string& message);
    /// The action runs before the dialogs close.
    void Show(const std::string& message, Action onClickOk, const std::string& buttonText);
    /// Either action runs after the dialogs have closed, and so may open another.
    void Show(const std::string& message, Action onClickYes, Action onClickNo);

private:
    void Offer(Button& button, Action first, Action second);
    Action CloseAllAction() const;

    DESCRIBE(DialogMessage, DialogView, TxtMessage, BtnMessageOK, BtnMessageYes, BtnMessageNo)
};

}  // namespace hearthline
