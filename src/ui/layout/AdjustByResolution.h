#pragma once

#include "platform/canvas/layout/LayoutGroup.h"
#include "platform/core/Static.h"
#include "platform/scene/Component.h"
#include "ui/layout/NearestAspect.h"
#include "ui/layout/RectCopy.h"

#include <vector>

namespace hearthline {

/// A layout recorded for one shape of screen.
struct ResolutionAdjustApply {
    float Aspect = 0;

    DESCRIBE_RECORD(ResolutionAdjustApply, Aspect)
};

/// Forgets the share of the screen that the notch bands take.
void ResetNotchRate();

/// Keeps a layout for each of several shapes of screen, which an author records and applies.
template <class Condition>
class BaseAdjustByResolution : public Component {
public:
    std::vector<Condition> Conditions;

    Condition* NearestCondition(float epsilon) { return NearestToScreen(Conditions, epsilon); }
    virtual void DoApply(const Condition& apply) = 0;
    /// Records the present layout.
    virtual void ModifyCondition(Condition& apply) const = 0;

    void AddCurrentAdjust() {
        Condition condition;
        condition.Aspect = ScreenAspect();
        ModifyCondition(condition);
        Conditions.push_back(condition);
    }

    void Apply0() { DoApply(At(Conditions, 0)); }

    void ApplyNearestCondition() {
        if (const Condition* nearest = NearestCondition(kAnyAspect)) DoApply(*nearest);
    }

    /// Records the present layout for the present shape of the screen.
    void AddOrAdjust() {
        constexpr float kSameAspect = 0.001F;
        if (Condition* same = NearestCondition(kSameAspect)) return ModifyCondition(*same);
        AddCurrentAdjust();
    }

    void OnCreate() override { ResetNotchRate(); }

    DESCRIBE(BaseAdjustByResolution, Component, Conditions)
    COMMANDS(Apply0, ApplyNearestCondition, AddOrAdjust)
};

struct GridLayoutSizeApply : ResolutionAdjustApply {
    Vec2 CellSize;
    hearthline::Padding Padding;
    /// Recorded, and not applied.
    Vec2 Spacing;

    DESCRIBE(GridLayoutSizeApply, ResolutionAdjustApply, CellSize, Padding, Spacing)
};

/// Adapts the grid layout of its object.
class GridLayoutSizeByResolution : public BaseAdjustByResolution<GridLayoutSizeApply> {
public:
    void DoApply(const GridLayoutSizeApply& apply) override;
    void ModifyCondition(GridLayoutSizeApply& apply) const override;
};

struct NotchAnchorApply : ResolutionAdjustApply {
    /// The share of the screen's height that each band takes.
    float NotchRate = 0.075F;

    DESCRIBE(NotchAnchorApply, ResolutionAdjustApply, NotchRate)
};

/// Keeps a band free at the top and at the bottom, and fits the screens between them.
class NotchAdjustByResolution : public BaseAdjustByResolution<NotchAnchorApply> {
public:
    /// The share that was last applied.
    static inline Static<float> NotchRate{0};

    Ref<RectTransform> NotchTop;
    Ref<RectTransform> NotchBottom;
    std::vector<Ref<RectTransform>> Screens;

    void DoApply(const NotchAnchorApply& apply) override;
    void ModifyCondition(NotchAnchorApply& apply) const override;

private:
    void Span(Ref<RectTransform> rect, float bottom, float top) const;

    DESCRIBE(NotchAdjustByResolution, BaseAdjustByResolution<NotchAnchorApply>, NotchTop, NotchBottom, Screens)
};

/// Gives its object the layout for a screen with a notch; it takes every screen to have one.
class NotchFixer : public Component {
public:
    RectCopy WhenHavingNotch;
    RectCopy WhenNotHavingNotch;

    bool isHaveNotch() const { return true; }
    void CopyWhenHaveNotch() { WhenHavingNotch = RectCopy::Copy(*GetRectTransform()); }
    void CopyWhenNotHaveNotch() { WhenNotHavingNotch = RectCopy::Copy(*GetRectTransform()); }
    void ApplyWhenHaveNotch() { WhenHavingNotch.Apply(*GetRectTransform()); }
    void ApplyWhenNotHaveNotch() { WhenNotHavingNotch.Apply(*GetRectTransform()); }

    void Start() override;

    DESCRIBE(NotchFixer, Component, WhenHavingNotch, WhenNotHavingNotch)
    COMMANDS(CopyWhenHaveNotch, CopyWhenNotHaveNotch, ApplyWhenHaveNotch, ApplyWhenNotHaveNotch, isHaveNotch)
};

}  // namespace hearthline
