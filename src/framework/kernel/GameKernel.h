#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// The flags that the whole game shares. Bindings find them by name.
class GameKernel : public Component {
public:
    ReactiveProperty<bool> pause{true};
    ReactiveProperty<bool> hintEnable;
    ReactiveProperty<bool> icing;
    ReactiveProperty<bool> speedUp;
    ReactiveProperty<int> nHint;
    ReactiveProperty<int> nUndo;
    ReactiveProperty<int> currentTutorialStep;
    ReactiveProperty<bool> disableInput;
    /// The seconds that each booster has left.
    ReactiveProperty<float> freezerTime;
    ReactiveProperty<float> speedUpTime;

    void Start() override { currentTutorialStep = ReactiveProperty<int>(0); }

    DESCRIBE(GameKernel, Component, pause, hintEnable, icing, speedUp, nHint, nUndo, currentTutorialStep, disableInput,
             freezerTime, speedUpTime)
};

}  // namespace hearthline
