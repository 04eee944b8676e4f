#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace hearthline {

/// One slide along an axis.
struct EasedTweenMoveData {
    /// The coordinate of the hidden place.
    float positionValue = 0;
    float duration = 0.35F;
    Ease ease = Ease::Linear;
    float delay = 0;

    EasedTweenMoveData() = default;
    explicit EasedTweenMoveData(Ease slideEase) : ease(slideEase) {}

    DESCRIBE_RECORD(EasedTweenMoveData, positionValue, duration, ease, delay)
};

ENUM(TweenType, MoveX, MoveY);

/// Slides a rectangle to its place and away again along one axis.
class EasedTweenAnimationScript : public Component {
public:
    Ref<RectTransform> rectTransform;
    TweenType moveType = TweenType::MoveX;
    EasedTweenMoveData dataIn{Ease::OutSine};
    EasedTweenMoveData dataOut{Ease::InSine};
    bool tweenOnEnable = false;

    void OnEnable() override;

    /// Puts it where the slide in begins; the first call records its place.
    void ResetIn();
    void TweenIn();
    void TweenOut() { SlideTo(dataOut.positionValue, dataOut); }

private:
    int Axis() const { return moveType == TweenType::MoveX ? 0 : 1; }
    void SlideTo(float coordinate, const EasedTweenMoveData& slide) const;

    Vec2 _position;
    bool _loaded = false;

    DESCRIBE(EasedTweenAnimationScript, Component, rectTransform, moveType, dataIn, dataOut, tweenOnEnable)
    METHODS(ResetIn, TweenIn, TweenOut)
};

/// Moves its object back and forth between two local positions while it is enabled.
class EasedTweenOnEnable : public Component {
public:
    Vec2 from;
    Vec2 to;
    float time = 0;
    Ease ease = Ease::Linear;

    void OnEnable() override { StartTween(); }
    void OnDisable() override { StopTween(); }

    void StartTween();
    void StopTween();

    DESCRIBE(EasedTweenOnEnable, Component, from, to, time, ease)
    METHODS(StartTween, StopTween)
};

}  // namespace hearthline
