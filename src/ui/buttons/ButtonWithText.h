#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class BaseToggleBindingAction;
class Button;
class RichText;

/// Names a button together with its label.
class ButtonWithText : public Component {
public:
    Ref<RichText> Text;
    Ref<hearthline::Button> Button;
    std::vector<Ref<BaseToggleBindingAction>> InteractableBindings;

    DESCRIBE(ButtonWithText, Component, Text, Button, InteractableBindings)
};

}  // namespace hearthline
