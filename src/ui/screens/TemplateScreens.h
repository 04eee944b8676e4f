#pragma once

#include "framework/views/BaseView.h"
#include "framework/views/ResetBehaviour.h"

#include <vector>

namespace hearthline {

class BaseRxAnimator;
class Button;

/// A screen that is keyed by an integer.
class ChildEnumScreen : public ResetBehaviourEnum {
public:
    Ref<Button> BtnClose;
    int Enum = 0;

    int EnumAsInt() const override { return Enum; }
    void ResetView() override {}

    DESCRIBE(ChildEnumScreen, ResetBehaviourEnum, BtnClose, Enum)
};

/// The part of a victory screen that belongs to one mode of play.
class VictoryScreenModeScript : public BaseView {
public:
    std::vector<Ref<BaseRxAnimator>> AnimatorOnStart;

    virtual int Mode() const = 0;
    virtual void OnShow() { Object().SetActive(true); }

    DESCRIBE(VictoryScreenModeScript, BaseView, AnimatorOnStart)
};

}  // namespace hearthline
