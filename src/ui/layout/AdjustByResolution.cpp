/*
 * Records a layout's present values in a condition and writes a chosen condition back, for grids
 * and for notch bands. The base class picks the condition and calls DoApply or ModifyCondition
 * here. The band share last applied stays in a static that instances share and ResetNotchRate
 * clears.
 */
#include "ui/layout/AdjustByResolution.h"

#include "ui/SetupChecks.h"

namespace hearthline {

void ResetNotchRate() {
    NotchAdjustByResolution::NotchRate = 0;
}

void GridLayoutSizeByResolution::DoApply(const GridLayoutSizeApply& apply) {
    const Ref<GridLayoutGroup> grid = GetComponent<GridLayoutGroup>();
    if (!HasTarget(*this, grid)) return;

    grid->cellSize = apply.CellSize;
    grid->padding = apply.Padding;
}

void GridLayoutSizeByResolution::ModifyCondition(GridLayoutSizeApply& apply) const {
    const GridLayoutGroup& grid = *GetComponent<GridLayoutGroup>();
    apply.CellSize = grid.cellSize;
    apply.Padding = grid.padding;
    apply.Spacing = grid.spacing;
}

void NotchAdjustByResolution::DoApply(const NotchAnchorApply& apply) {
    const float band = apply.NotchRate;
    Span(NotchTop, 1 - band, 1);
    Span(NotchBottom, 0, band);
    for (const Ref<RectTransform>& screen : Screens) Span(screen, band, 1 - band);
    NotchRate = band;
}

void NotchAdjustByResolution::ModifyCondition(NotchAnchorApply& apply) const {
    constexpr float kThousandths = 1000;
    // Reads the share back from the top band's lower anchor, rounded to thousandths: an anchor at
    // 0.925 gives 75, and so 0.075.
    apply.NotchRate = static_cast<float>(RoundToInt((1 - NotchTop->AnchorMin().y) * kThousandths)) / kThousandths;
}

void NotchAdjustByResolution::Span(Ref<RectTransform> rect, float bottom, float top) const {
    if (!HasTarget(*this, rect)) return;

    rect->SetAnchorMin({0, bottom});
    rect->SetAnchorMax({1, top});
    // With no offset and no extra size, the rectangle fills exactly the span between its anchors.
    rect->SetAnchoredPosition({});
    rect->SetSizeDelta({});
}

void NotchFixer::Start() {
    if (HasTarget(*this, GetRectTransform())) ApplyWhenHaveNotch();
}

}  // namespace hearthline
