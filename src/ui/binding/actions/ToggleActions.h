#pragma once

#include "platform/core/Color.h"
#include "platform/scene/BoundAction.h"
#include "ui/binding/BaseToggleBindingAction.h"
#include "ui/layout/RectCopy.h"

#include <string>

namespace hearthline {

class Material;
class Sprite;

/// Shows nothing itself; it is there to pass the value on.
class ActiveByEvent : public BaseToggleBindingAction {
public:
    void Trigger(bool /*isOn*/) override {}
};

/// Switches its object.
class ToggleBindingSetActive : public BaseToggleBindingAction {
public:
    Ref<RxAnimator> startOnEnable;

    void Trigger(bool isOn) override;

    DESCRIBE(ToggleBindingSetActive, BaseToggleBindingAction, startOnEnable)
};

/// Lets the button of its object be pressed, or not.
class ToggleBindingSetInteracable : public BaseToggleBindingAction {
public:
    void Trigger(bool isOn) override;
};

/// Sets the toggle of its object.
class ToggleBindingChangeToggle : public BaseToggleBindingAction {
public:
    void Trigger(bool isOn) override;
};

/// Gives the picture of its object one of two colours.
class ToggleBindingColorChange : public BaseToggleBindingAction {
public:
    Color colorOn = kWhite;
    Color colorOff = kWhite;

    void Trigger(bool isOn) override;

    DESCRIBE(ToggleBindingColorChange, BaseToggleBindingAction, colorOn, colorOff)
};

/// Gives the picture of its object one of two sprites.
class ToggleBindingSpriteChange : public BaseToggleBindingAction {
public:
    Asset<Sprite> spriteOn;
    Asset<Sprite> spriteOff;

    void Trigger(bool isOn) override;

    DESCRIBE(ToggleBindingSpriteChange, BaseToggleBindingAction, spriteOn, spriteOff)
};

/// Gives the picture of its object one of two materials.
class ToggleBindingMaterialChange : public BaseToggleBindingAction {
public:
    Asset<Material> dataOn;
    Asset<Material> dataOff;

    void Trigger(bool isOn) override;

    DESCRIBE(ToggleBindingMaterialChange, BaseToggleBindingAction, dataOn, dataOff)
};

/// Gives the rich label of its object one of two texts.
class ToggleBindingTextChange : public BaseToggleBindingAction {
public:
    std::string onText;
    std::string offText;

    void Trigger(bool isOn) override;
    void CopyOn() { Trigger(true); }
    void CopyOff() { Trigger(false); }

    DESCRIBE(ToggleBindingTextChange, BaseToggleBindingAction, onText, offText)
    COMMANDS(CopyOn, CopyOff)
};

/// Gives its object one of two layouts.
class ToggleBindingPosition : public BaseToggleBindingAction {
public:
    RectCopy rectCopyOn;
    RectCopy rectCopyOff;

    void Trigger(bool isOn) override;

    /// These record the present layout.
    void CopyAll() { rectCopyOn = rectCopyOff = RectCopy::Copy(*GetRectTransform()); }
    void CopyToOn() { rectCopyOn = RectCopy::Copy(*GetRectTransform()); }
    void CopyToOff() { rectCopyOff = RectCopy::Copy(*GetRectTransform()); }
    void ApplyOn() { Trigger(true); }
    void ApplyOff() { Trigger(false); }

    DESCRIBE(ToggleBindingPosition, BaseToggleBindingAction, rectCopyOn, rectCopyOff)
    COMMANDS(CopyAll, CopyToOn, CopyToOff, ApplyOn, ApplyOff)
};

/// Runs one of two lists of scene-bound actions.
class ToggleBindingTrigger : public BaseToggleBindingAction {
public:
    ActionList actionWhenOn;
    ActionList actionWhenOff;

    void Trigger(bool isOn) override { InvokeAll(isOn ? actionWhenOn : actionWhenOff); }

    DESCRIBE(ToggleBindingTrigger, BaseToggleBindingAction, actionWhenOn, actionWhenOff)
};

}  // namespace hearthline
