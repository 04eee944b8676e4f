/*
 * Fits a camera or rectangle to the screen's aspect, on creation and whenever SetPos is run again.
 * The Apply methods receive the condition that the shared SetPos picked as nearest, while the
 * other two adapters read the aspect themselves. Where no condition matches, the object keeps what
 * it had.
 */
#include "ui/layout/ResolutionAdapters.h"

#include "platform/canvas/layout/Fitters.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "ui/SetupChecks.h"

namespace hearthline {

void CameraSizeByResolution::Apply(const CameraSizeByResolutionCondition& condition) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (HasTarget(*this, camera)) camera->orthographicSize = condition.Size;
}

void DeltaSizeByResolution::Apply(const DeltaByResolutionCondition& condition) {
    const Ref<RectTransform> rect = GetRectTransform();
    if (HasTarget(*this, rect)) rect->SetSizeDelta(condition.Size);
}

void ScaleAndAnchorByResolution::Apply(const ScaleAndAnchorByResolutionCondition& condition) {
    const Ref<RectTransform> rect = GetRectTransform();
    if (!HasTarget(*this, rect)) return;

    rect->SetLocalScale(condition.Scale);
    if (Anchor) rect->SetAnchoredPosition({});
}

bool PositionByResolutionCondition::HoldsFor(float aspect) const {
    // Relies on the order in which the enum declares its values: one outside the span from Greater
    // to Less never holds.
    const bool isOrdering = Condition >= MyEnumCondition::Greater && Condition <= MyEnumCondition::Less;
    const bool holds = isOrdering && QuorlExtensions::Compare(Condition, aspect, Aspect);
    if (Condition == MyEnumCondition::LessOrEqual) Log::Info(holds ? "True" : "False");
    return holds;
}

void PositionByResolution::SetPos() {
    const float aspect = ScreenAspect();
    Log::Info("{}", aspect);
    if (!HasTarget(*this, GetRectTransform())) return;

    // The first match wins, so order matters: at aspect 0.8, a Greater 0.5 listed before a Greater
    // 0.7 hides the latter.
    for (const PositionByResolutionCondition& condition : Conditions) {
        if (condition.HoldsFor(aspect)) return GetRectTransform()->SetAnchoredPosition(condition.AnchoredPosition);
    }
}

void WideScreenAdjuster::SetPos() {
    const float aspect = ScreenAspect();
    if (aspect <= Ratio) return;

    Ref<AspectRatioFitter> fitter = GetComponent<AspectRatioFitter>();
    if (!fitter) fitter = Object().AddComponent<AspectRatioFitter>();
    // Width now drives height: with the default 0.5625, a width of 900 gives a height of 1600.
    fitter->mode = AspectMode::WidthControlsHeight;
    fitter->aspectRatio = Default;
    GetTransform().SetLocalScale({aspect, aspect, 0});
}

}  // namespace hearthline
