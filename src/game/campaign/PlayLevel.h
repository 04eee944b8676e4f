#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

class InputField;

/// A developer's button that starts the level whose index has been typed in.
class PlayLevel : public Component {
public:
    Ref<InputField> input;

    void Start() override;

private:
    void Play() const;

    DESCRIBE(PlayLevel, Component, input)
};

}  // namespace hearthline
