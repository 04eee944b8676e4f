#pragma once

#include "platform/scene/Component.h"
#include "ui/SetupChecks.h"

#include <optional>
#include <vector>

namespace hearthline {

class HorizontalLayoutGroup;

struct CustomGridSplit {
    std::vector<int> ItemInRows;

    DESCRIBE_RECORD(CustomGridSplit, ItemInRows)
};

/// Spreads a list over several rows of ready-made cells, by a split chosen for the list's length.
class UI_CustomGridLayout : public Component {
public:
    /// By the number of items.
    std::vector<CustomGridSplit> CustomGridSplits;
    /// The rows, from the top.
    std::vector<Ref<HorizontalLayoutGroup>> LayoutGroups;

    /// Shows one cell for each item, hands it to `func(view, index, item)` and gives the views shown.
    template <class View, class Item, class Func>
    std::vector<Ref<View>> Populate(const std::vector<Item>& list, Func func) {
        std::vector<Ref<View>> views;
        const std::optional<std::vector<Ref<SceneObject>>> cells = CellsFor(SizeOf(list));
        if (!cells) return views;

        for (const Ref<SceneObject>& cell : *cells) views.push_back(cell->template GetComponent<View>());
        if (!HasTarget(*this, std::find(views.begin(), views.end(), Ref<View>()) == views.end())) return {};

        HideAllCells();
        for (int i = 0; i < SizeOf(views); ++i) {
            views[i]->Object().SetActive(true);
            func(*views[i], i, list[i]);
        }
        return views;
    }

private:
    /// Nothing, and a line in the log, when no split lays out that many.
    std::optional<std::vector<Ref<SceneObject>>> CellsFor(int count) const;
    void HideAllCells() const;

    DESCRIBE(UI_CustomGridLayout, Component, CustomGridSplits, LayoutGroups)
};

}  // namespace hearthline
