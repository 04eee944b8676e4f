/*
 * Snaps a scrolled grid to whole rows or columns, which are its pages. A drag that ends is turned
 * into a number of steps, or into a return to the current page if it was too short. The content
 * then glides to the offset of the chosen page. The divisions here rely on `HasGrid` having
 * passed, since it refuses a `constraintCount` or a cell size that is not positive.
 */
#include "ui/scroll/SnapGridLayoutGroupScrollRect.h"

#include "platform/canvas/controls/ScrollArea.h"
#include "platform/canvas/layout/LayoutGroup.h"
#include "platform/core/Log.h"
#include "ui/SetupChecks.h"

namespace hearthline {

void SnapGridLayoutGroupScrollRect::SetCurrentPage(int page) {
    if (!HasGrid()) return;
    // A page outside 0 to `Max()` is not stored, so the move below goes back to the page held
    // before.
    if (page >= 0 && page <= Max()) StorePage(page);
    MoveToPage(CurrentPage(), true);
}

void SnapGridLayoutGroupScrollRect::MoveToPage(int index, bool tween) {
    if (!HasGrid()) return;
    ShowButtons(index, Max());

    const hearthline::GridLayoutGroup& grid = *GridLayoutGroup;
    if (index < 0 || index >= ItemCount() / grid.constraintCount) {
        // The buttons were just set for the refused index, and this second call sets them for the
        // current page. The comparison ends the recursion when the current page is out of range
        // too, as in an empty grid.
        if (index != CurrentPage()) MoveToPage(CurrentPage(), tween);
    } else if (Direction == ScrollDirection::Horizon) {
        MoveToColumn(index, grid.cellSize.x, grid.spacing.x, grid.padding.left, tween);
    } else {
        MoveToRow(index, tween);
    }
}

int SnapGridLayoutGroupScrollRect::Max() {
    if (!HasGrid()) return 0;
    // A last line that is full counts once more, which makes it the same as one that is begun.
    return ItemCount() / GridLayoutGroup->constraintCount + 1 - DisplayConstraint;
}

float SnapGridLayoutGroupScrollRect::GapX() const {
    return GridLayoutGroup->cellSize.x + GridLayoutGroup->spacing.x;
}

float SnapGridLayoutGroupScrollRect::GapY() const {
    return GridLayoutGroup->cellSize.y + GridLayoutGroup->spacing.y;
}

void SnapGridLayoutGroupScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!HasGrid()) return;

    const Vec2 travel = event.position - mouseDownPos;
    const float forward = Direction == ScrollDirection::Horizon ? -travel.x : travel.y;
    if (std::abs(forward) <= SnapChangeDistance) return MoveToPage(CurrentPage(), true);

    // With a cell of 100 and a spacing of 10, a drag of 250 gives 250 / 110, which rounds to 2
    // steps. A drag of 40 rounds to 0 and is raised to 1, as it has already passed
    // `SnapChangeDistance`.
    const int steps = std::max(RoundToInt(std::abs(forward) / Gap()), 1);
    Turn(forward > 0 ? steps : -steps);
}

bool SnapGridLayoutGroupScrollRect::HasGrid() const {
    if (!HasTarget(*this, GridLayoutGroup)) return false;
    const Vec2 cell = GridLayoutGroup->cellSize;
    return Expect(*this, GridLayoutGroup->constraintCount > 0 && cell.x > 0 && cell.y > 0, "The grid has no cells");
}

void SnapGridLayoutGroupScrollRect::MoveToRow(int index, bool tween) {
    const Ref<RectTransform> content = Area()->content;
    const float start = content->AnchoredPosition().y;
    const float target = GapY() * static_cast<float>(index);
    // Distance is counted in cell heights from where the content is now. A cell of 100 with a
    // spacing of 10 makes one row take 1.1 times `Speed`, and a half-finished move takes less.
    const float seconds = std::abs(target - start) / GridLayoutGroup->cellSize.y * Speed;

    Glide(start, target, seconds, tween, [content](float y) { content->SetAnchoredPosition({0, y}); });
    Log::Info("{} {}", CurrentPage(), target);
}

}  // namespace hearthline
