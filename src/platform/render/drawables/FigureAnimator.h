#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// The motions that Shaders/Motions/Figure.vert knows, by the same numbers.
ENUM(FigureMotion, Stand, Walk, Topple, Tumble);

struct FigureTrigger {
    std::string name;
    FigureMotion motion = FigureMotion::Stand;

    DESCRIBE_RECORD(FigureTrigger, name, motion)
};

/// Chooses the motion of the mesh on its object. The shader does the moving, so a crowd costs no frame time.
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

    void OnEnable() override { Play(firstMotion); }

private:
    void Play(FigureMotion motion);

    FigureMotion _motion = FigureMotion::Stand;
    double _startTime = 0;

    DESCRIBE(FigureAnimator, Component, firstMotion, triggers)
    METHODS(SetTrigger)
};

}  // namespace hearthline
