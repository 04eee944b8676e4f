/*
 * Picks the cells for a list by walking the rows of the split chosen for its length.
 */
#include "ui/widgets/UI_CustomGridLayout.h"

#include "framework/helpers/Hierarchy.h"
#include "platform/canvas/layout/LayoutGroup.h"

namespace hearthline {

std::optional<std::vector<Ref<SceneObject>>> UI_CustomGridLayout::CellsFor(int count) const {
    std::vector<Ref<SceneObject>> cells;
    // An empty list needs no split. It gives an empty result rather than none, so `Populate` goes
    // on to hide the old cells.
    if (count == 0) return cells;
    if (!HasEntry(*this, CustomGridSplits, count)) return std::nullopt;

    const std::vector<int>& split = CustomGridSplits[count].ItemInRows;
    for (int row = 0; row < SizeOf(split) && HasIndex(LayoutGroups, row) && LayoutGroups[row]; ++row) {
        const SceneObject& parent = LayoutGroups[row]->Object();
        for (int i = 0; i < std::min(split[row], parent.ChildCount()); ++i) cells.emplace_back(parent.Child(i));
    }
    // A split of 3 and 2 for five items fails if the first row has two children: only four cells
    // are found.
    if (!Expect(*this, SizeOf(cells) == count, "The split does not fit the items and the rows")) return std::nullopt;
    return cells;
}

void UI_CustomGridLayout::HideAllCells() const {
    for (const Ref<HorizontalLayoutGroup>& row : LayoutGroups) {
        if (row) QuorlExtensions::SetActive(row->Object().Children(), false);
    }
}

}  // namespace hearthline
