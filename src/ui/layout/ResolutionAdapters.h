#pragma once

#include "framework/helpers/Compare.h"
#include "platform/scene/Component.h"
#include "ui/layout/NearestAspect.h"

#include <vector>

namespace hearthline {

/// Adapts its object to the shape of the screen once, when it is created.
class ResolutionAdapter : public Component {
public:
    virtual void SetPos() = 0;
    void OnCreate() override { SetPos(); }

    DESCRIBE(ResolutionAdapter, Component)
    COMMANDS(SetPos)
};

/// An adapter that applies the condition recorded for the nearest shape.
template <class Condition>
class NearestConditionAdapter : public ResolutionAdapter {
public:
    std::vector<Condition> Conditions;

    Condition* NearestCondition(float epsilon) { return NearestToScreen(Conditions, epsilon); }
    virtual void Apply(const Condition& condition) = 0;

    void SetPos() override {
        if (const Condition* nearest = NearestCondition(Reach())) Apply(*nearest);
    }

private:
    /// How far from the screen's aspect a condition may be.
    virtual float Reach() const { return kAnyAspect; }

    DESCRIBE(NearestConditionAdapter, ResolutionAdapter, Conditions)
};

struct CameraSizeByResolutionCondition {
    float Aspect = 0;
    float Size = 0;

    DESCRIBE_RECORD(CameraSizeByResolutionCondition, Aspect, Size)
};

/// Sets the orthographic size of its camera.
class CameraSizeByResolution : public NearestConditionAdapter<CameraSizeByResolutionCondition> {
public:
    void Apply(const CameraSizeByResolutionCondition& condition) override;
};

struct DeltaByResolutionCondition {
    float Aspect = 0;
    Vec2 Size;

    DESCRIBE_RECORD(DeltaByResolutionCondition, Aspect, Size)
};

/// Sets the size of its rectangle.
class DeltaSizeByResolution : public NearestConditionAdapter<DeltaByResolutionCondition> {
public:
    void Apply(const DeltaByResolutionCondition& condition) override;
};

struct ScaleAndAnchorByResolutionCondition {
    float Aspect = 0;
    Vec3 Scale;

    DESCRIBE_RECORD(ScaleAndAnchorByResolutionCondition, Aspect, Scale)
};

/// Sets the scale of its rectangle.
class ScaleAndAnchorByResolution : public NearestConditionAdapter<ScaleAndAnchorByResolutionCondition> {
public:
    /// Whether it also puts the rectangle on its anchors.
    bool Anchor = true;

    void Apply(const ScaleAndAnchorByResolutionCondition& condition) override;

private:
    float Reach() const override { return 1; }

    DESCRIBE(ScaleAndAnchorByResolution, NearestConditionAdapter<ScaleAndAnchorByResolutionCondition>, Anchor)
};

struct PositionByResolutionCondition {
    float Aspect = 0;
    /// How the screen's aspect must compare with `Aspect`.
    MyEnumCondition Condition = MyEnumCondition::Greater;
    Vec3 AnchoredPosition;

    bool HoldsFor(float aspect) const;

    DESCRIBE_RECORD(PositionByResolutionCondition, Aspect, Condition, AnchoredPosition)
};

/// Moves its rectangle by the first condition that holds.
class PositionByResolution : public ResolutionAdapter {
public:
    std::vector<PositionByResolutionCondition> Conditions;

    void SetPos() override;

    DESCRIBE(PositionByResolution, ResolutionAdapter, Conditions)
};

/// Keeps its rectangle in a phone's shape on a screen that is wider than `Ratio`.
class WideScreenAdjuster : public ResolutionAdapter {
public:
    float Ratio = 0.65F;
    float Default = 0.5625F;

    void SetPos() override;
    void FitParent() { GetRectTransform()->FillParent(); }

    DESCRIBE(WideScreenAdjuster, ResolutionAdapter, Ratio, Default)
    COMMANDS(FitParent)
};

}  // namespace hearthline
