#pragma once

#include "animation/FadeTarget.h"
#include "framework/views/FrameworkView.h"

namespace hearthline {

/// One object of a timeline: it is shown during a window of time, and moves, scales and fades along straight lines.
class ScriptAnimationItem : public FrameworkView {
public:
    /// Shifts all of its times.
    float Delay = 0;
    /// The object is active from the first of these times until the second.
    float ActiveDelay = 0;
    float ActiveTime = 999;

    // The time after a track only makes the item longer.

    bool Move = false;
    Vec3 StartMove{1};
    Vec3 EndMove{1};
    float MoveDelay = 0;
    float MoveTime = 1;
    float MoveDelayAfter = 0;

    bool Scale = false;
    Vec3 StartScale{1};
    Vec3 EndScale{1};
    float ScaleDelay = 0;
    float ScaleTime = 1;
    float ScaleDelayAfter = 0;

    bool Fade = false;
    float StartFade = 1;
    float EndFade = 0;
    float FadeDelay = 0;
    float FadeTime = 1;
    float FadeAfter = 0;

    void Register() override;

    /// Shows the item as it is at this time of the group.
    void OnChanged(float time);
    /// The time of the group at which its last track is over.
    float GetLargestTime() const;

private:
    FadeTarget _fadeTarget;

    DESCRIBE(ScriptAnimationItem, FrameworkView, Delay, ActiveDelay, ActiveTime, Move, StartMove, EndMove, MoveDelay,
             MoveTime, MoveDelayAfter, Scale, StartScale, EndScale, ScaleDelay, ScaleTime, ScaleDelayAfter, Fade,
             StartFade, EndFade, FadeDelay, FadeTime, FadeAfter)
};

}  // namespace hearthline
