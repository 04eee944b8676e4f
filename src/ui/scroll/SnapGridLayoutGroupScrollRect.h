#pragma once

#include "ui/scroll/Pager.h"

namespace hearthline {

class GridLayoutGroup;

/// A pager whose pages are the rows, or the columns, of a grid.
class SnapGridLayoutGroupScrollRect : public Pager {
public:
    /// How many of them are in view at once.
    int DisplayConstraint = 3;
    /// That of its own object when unset.
    Ref<ScrollArea> ScrollRect;
    Ref<hearthline::GridLayoutGroup> GridLayoutGroup;
    ScrollDirection Direction = ScrollDirection::Vertical;
    /// The seconds that one row takes to pass.
    float Speed = kSecondsPerPage;

    void SetCurrentPage(int page) override;
    void MoveToPage(int index, bool tween) override;
    void Next(int add) { Turn(add); }
    void Previous(int add) { Turn(-add); }

    /// The last page.
    int Max();
    /// The distance from one page to the next, from one column to the next, and from one row to the next.
    float Gap() const { return Direction == ScrollDirection::Horizon ? GapX() : GapY(); }
    float GapX() const;
    float GapY() const;

    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<ScrollArea>& AreaField() override { return ScrollRect; }
    bool HasGrid() const;
    void MoveToRow(int index, bool tween);

    DESCRIBE(SnapGridLayoutGroupScrollRect, Pager, DisplayConstraint, ScrollRect, GridLayoutGroup, Direction, Speed)
    COMMANDS(Next, Previous)
};

}  // namespace hearthline
