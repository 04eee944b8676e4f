#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// What a figure does: stands still, walks, or falls on its back or on its face.
ENUM(FigureMotion, Stand, Walk, Topple, Tumble);

/// Where a motion has brought a figure, as Shaders/Motions/Figure.vert applies it to every vertex.
struct FigurePose {
    /// The share of its reach that each limb swings.
    float limbSwing = 0;
    /// The tilt forward about the waist and the roll to the side, in radians.
    float tilt = 0;
    float roll = 0;
    float rise = 0;
    /// The share of its size that is left; a fallen figure shrinks away.
    float size = 1;

    static FigurePose At(FigureMotion motion, float seconds);
};

struct FigureTrigger {
    std::string name;
    FigureMotion motion = FigureMotion::Stand;

    DESCRIBE_RECORD(FigureTrigger, name, motion)
};

/// Chooses the motion of the mesh on its object. The pose is worked out once a figure when it is drawn, and the
/// shader moves the vertices, so a crowd costs no frame time.
class FigureAnimator : public Component {
public:
    /// Plays from its start each time the figure is enabled.
    FigureMotion firstMotion = FigureMotion::Walk;
    std::vector<FigureTrigger> triggers;

    /// Starts the motion of that name; an unknown name is logged and changes nothing.
    void SetTrigger(const std::string& name);

    FigureMotion Motion() const { return _motion; }
    /// In game time.
    float SecondsInMotion() const;
    FigurePose Pose() const { return FigurePose::At(_motion, SecondsInMotion()); }

    void OnEnable() override { Play(firstMotion); }

private:
    void Play(FigureMotion motion);

    FigureMotion _motion = FigureMotion::Stand;
    double _startTime = 0;

    DESCRIBE(FigureAnimator, Component, firstMotion, triggers)
    METHODS(SetTrigger)
};

}  // namespace hearthline
