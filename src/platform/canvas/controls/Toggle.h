#pragma once

#include "platform/canvas/controls/Control.h"
#include "platform/reactive/Subject.h"

namespace hearthline {

/// A control that each click switches on or off.
class Toggle : public Control {
public:
    /// Active while the toggle is on.
    Ref<SceneObject> mark;
    Subject<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// A change is announced as if the player had made it.
    void SetOn(bool on);

    void OnCreate() override;

private:
    void Activate() override { SetOn(!isOn); }

    bool isOn = false;

    DESCRIBE(Toggle, Control, isOn, mark)
    METHODS(SetOn)
};

}  // namespace hearthline
