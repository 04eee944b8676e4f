#pragma once

#include "animation/BaseRxAnimator.h"

#include <string>

namespace hearthline {

class BaseBooleanActionScript;

ENUM(RxSequenceAction, Move, ScaleTo, RotateTo, EnableTrue, EnableFalse, TriggerActionTrue, TriggerActionFalse,
     SetPosition, MoveToCustomPoint);

/// One step of a scripted sequence.
struct RxSequenceNode {
    /// A label for the author.
    std::string Key;
    RxSequenceAction Action = RxSequenceAction::Move;
    float DelayBefore = 0;
    float DelayAfter = 0;
    /// The local position, the scale or the world angles that the step leads to.
    Vec3 Position;
    /// Into the animator's `Targets`, `Scripts` or `ScriptCustomPoint`.
    int TargetIndex = 0;
    float Time = 0;
    int Value = 0;

    DESCRIBE_RECORD(RxSequenceNode, Key, Action, DelayBefore, DelayAfter, Position, TargetIndex, Time, Value)
};

/// An animator whose In plays one of two lists of steps on game time, once or in a loop.
class RxSequenceAnimator : public BaseRxAnimator {
public:
    bool Loop = false;
    float DelayEachLoop = 0;
    std::vector<RxSequenceNode> Sequences;
    float DelayEachLoop1 = 0;
    std::vector<RxSequenceNode> Sequences1;
    std::vector<Ref<SceneObject>> Targets;
    std::vector<Ref<BaseBooleanActionScript>> Scripts;
    /// In world space.
    std::vector<Vec3> ScriptCustomPoint;
    std::vector<Vec3> BuiltInPoint;

    const std::vector<RxSequenceNode>& CurrentSequences() const { return _action == 1 ? Sequences1 : Sequences; }
    float CurrentDelay() const { return _action == 1 ? DelayEachLoop1 : DelayEachLoop; }

    using BaseRxAnimator::StartAction;
    /// Plays the second list for 1 and the first for any other number.
    void StartAction(int action);

    bool HasOut() const override { return true; }
    bool HasIn() const override { return true; }
    /// Replaces the run that is going on; the new one ends when this component is disabled.
    void Animator_In() override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return OneFrame(); }
    Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

private:
    Routine RunStep(RxSequenceNode step);
    /// Gives what is to be waited for, which is nothing for a step that takes no time.
    Subscription Perform(const RxSequenceNode& step);

    int _action = 0;
    Subscription tween;

    DESCRIBE(RxSequenceAnimator, BaseRxAnimator, Loop, DelayEachLoop, Sequences, DelayEachLoop1, Sequences1, Targets,
             Scripts, ScriptCustomPoint, BuiltInPoint)
};

}  // namespace hearthline
