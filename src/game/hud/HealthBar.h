#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class Image;
class Label;

/// A bar of hit points that can run through several phases, each in its own colour.
class HealthBar : public Component {
public:
    Ref<Image> ImgProgressNext;
    Ref<Image> ImgProgress;
    Ref<Label> TxtProgress;
    std::vector<Color> Colors;
    std::vector<Ref<SceneObject>> PhaseHps;
    std::vector<Ref<SceneObject>> BgPhaseHps;

    void Active(bool on);
    void Set(int current, int init);
    void SetNoPhase();
    void SetPhase(int phase, int totalPhase);

private:
    void ShowPhases(int left, int total);
    void SetColors(int left);

    DESCRIBE(HealthBar, Component, ImgProgressNext, ImgProgress, TxtProgress, Colors, PhaseHps, BgPhaseHps)
    METHODS(Active, SetNoPhase)
};

}  // namespace hearthline
