#pragma once

#include "ui/buttons/BaseButton.h"

namespace hearthline {

ENUM(BuiltInFunction, Pause, Resume, Retry, Undo, NextGame, Hint);

/// Sends one of the common game actions, with a click sound and, for some, an analytics event.
class BuiltInButton : public BaseButton {
public:
    BuiltInFunction Enum = BuiltInFunction::Pause;

    std::string GetName() override { return "btn_" + EnumName(Enum); }

protected:
    void Register() override;

private:
    void OnClick() const;

    DESCRIBE(BuiltInButton, BaseButton, Enum)
};

}  // namespace hearthline
