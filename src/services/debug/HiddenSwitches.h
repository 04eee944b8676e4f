#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class BaseToggleBindingAction;
class Button;

/// Reveals the developer's tools after a run of quick taps.
class DebugEnabler : public Component {
public:
    std::vector<Ref<BaseToggleBindingAction>> onShows;
    bool hide = false;
    Ref<Button> showButton;
    Ref<Button> hideButton;
    int startCount = 10;
    int current = 0;
    /// The seconds without a tap after which the count starts again.
    int throttleTime = 1;

    void Start() override;
    void Show(bool show);

private:
    void CountTap();

    Subscription Throtlte;

    DESCRIBE(DebugEnabler, Component, onShows, hide, showButton, hideButton, startCount, current, throttleTime)
    METHODS(Show)
};

ENUM(CustomDebug, Add100DiceToHole);

/// Activates an object once its own button has been tapped more than `Condition` times.
class CustomDebugButton : public Component {
public:
    int Condition = 10;
    CustomDebug Debug = CustomDebug::Add100DiceToHole;
    int count = 0;
    Ref<SceneObject> Enable;

    void Start() override;
    void ResetCounter() { count = 0; }

private:
    void CountTap();

    DESCRIBE(CustomDebugButton, Component, Condition, Debug, count, Enable)
    METHODS(ResetCounter)
};

}  // namespace hearthline
