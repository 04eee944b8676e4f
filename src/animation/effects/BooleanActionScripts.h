#pragma once

#include "framework/views/BaseView.h"

namespace hearthline {

class RxFrameAnimationScript;
class Sprite;
class SpriteRenderer;

/// A script that is started with an on/off value, which it first passes on to its `Others`.
class BaseBooleanActionScript : public BaseView {
public:
    /// They must not lead back to this script.
    std::vector<Ref<BaseBooleanActionScript>> Others;

    virtual void StartAction(bool value);
    virtual void Prepare() = 0;

    DESCRIBE(BaseBooleanActionScript, BaseView, Others)
    METHODS(StartAction, Prepare)
};

/// Plays the first clip of a flip-book forwards for on and backwards for off.
class ActiveTriggerBooleanActionScript : public BaseBooleanActionScript {
public:
    Ref<RxFrameAnimationScript> AnimData;

    void StartAction(bool value) override;
    void Prepare() override {}

    DESCRIBE(ActiveTriggerBooleanActionScript, BaseBooleanActionScript, AnimData)
};

/// Shows one sprite for on and another for off.
class ChangeSpriteBooleanActionScript : public BaseBooleanActionScript {
public:
    /// Only passes the value on.
    bool IgnoreThis = false;
    Ref<SpriteRenderer> Target;
    Asset<Sprite> SpriteOn;
    Asset<Sprite> SpriteOff;

    void StartAction(bool value) override;
    void Prepare() override {}

    DESCRIBE(ChangeSpriteBooleanActionScript, BaseBooleanActionScript, IgnoreThis, Target, SpriteOn, SpriteOff)
};

}  // namespace hearthline
