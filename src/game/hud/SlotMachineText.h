#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class SlotMachineCharacter;

/// A number on digit wheels that counts up one step at a time.
class SlotMachineText : public Component {
public:
    int Value = 0;
    /// The units come first.
    std::vector<Ref<SlotMachineCharacter>> Characters;
    /// Seconds for each step.
    float TimeTween = 0.05F;
    int number = 0;

    void Start() override;
    void OnDisable() override { _busy = false; }

    void SetText(int value);
    void TweenTextAdd(int add);
    void test() { TweenTextAdd(number); }

private:
    Routine Roll();
    /// Readies the wheels that the next step turns, and tells how many they are.
    int SetUpTurningWheels(float fraction);

    int _add = 0;
    bool _busy = false;
    Subscription _disposable;

    DESCRIBE(SlotMachineText, Component, Value, Characters, TimeTween, number)
    METHODS(SetText, TweenTextAdd)
    COMMANDS(test)
};

}  // namespace hearthline
