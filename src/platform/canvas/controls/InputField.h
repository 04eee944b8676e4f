#pragma once

#include "platform/canvas/controls/Control.h"
#include "platform/canvas/text/Text.h"

#include <string>

namespace hearthline {

/// One line of ASCII text that the player can type into after clicking it.
class InputField : public Control {
public:
    std::string text;
    Ref<Label> label;
    int characterLimit = 32;
    bool digitsOnly = false;

private:
    void Activate() override {}
    void Update() override;
    void TakeKeys();

    DESCRIBE(InputField, Control, text, label, characterLimit, digitsOnly)
};

}  // namespace hearthline
