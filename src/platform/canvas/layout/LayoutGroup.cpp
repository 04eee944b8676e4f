/*
 * Arranges children in two passes: `Measure` sizes them and answers the block they fill, then
 * `PlaceIn` puts them inside that block. Between the two, the base class fits its own rectangle
 * and aligns the block in it. Lines and grids supply only the two passes, and both set positions
 * through `Place`. The order matters, because placing reads the sizes that measuring has set.
 */
#include "platform/canvas/layout/LayoutGroup.h"

#include "platform/canvas/text/Text.h"
#include "platform/core/Errors.h"

namespace hearthline {

void LayoutGroup::Arrange() {
    _children.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (!child.IsActive()) continue;

        // Inner groups go first, because they may resize their own rectangles, which `Measure`
        // reads next.
        if (LayoutGroup* inner = child.FindComponent<LayoutGroup>()) inner->Arrange();
        _children.push_back(&*child.GetRectTransform());
    }

    RectTransform& rect = *GetRectTransform();
    const Vec2 block = Measure(_children);
    const Vec2 padded = block + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    if (fitWidth || fitHeight)
        rect.SetSize({fitWidth ? padded.x : rect.Size().x, fitHeight ? padded.y : rect.Size().y});

    // Read after the resize above, so a fitted axis has no room left over. Otherwise the alignment
    // shares it out: 300 wide with 200 needed leaves 50 on the left when centred. Children that
    // need too much give a negative rest and stick out by the same shares.
    const Vec2 corner =
        rect.LocalRect().Min() + Vec2(padding.left, padding.bottom) + (rect.Size() - padded) * ToFraction(alignment);
    PlaceIn({corner.x, corner.y, block.x, block.y}, _children);
}

void LayoutGroup::Place(RectTransform& child, Vec2 corner) {
    // The position moves the child's origin, not its corner. A corner wanted at 10 for a rectangle
    // that starts at -25 needs position 35.
    const Vec3 position(corner - child.LocalRect().Min(), 0);
    if (child.LocalPosition() != position) child.SetLocalPosition(position);
}

Vec2 LineLayoutGroup::Measure(const std::vector<RectTransform*>& children) {
    const int across = 1 - _axis;
    Vec2 block;
    for (RectTransform* child : children) {
        Vec2 size = child->Size();
        if (Label* label = fitLabels ? child->Object().FindComponent<Label>() : nullptr) {
            // Only the size along the axis changes, so a wrapping label in a column keeps its
            // width and gets the height its text needs there.
            size[_axis] = label->PreferredSize()[_axis];
            child->SetSize(size);
        }
        // Gaps count between children only: 50, 30 and 20 with spacing 10 take 120.
        block[_axis] += size[_axis] + (child == children.front() ? 0 : spacing);
        block[across] = std::max(block[across], size[across]);
    }
    return block;
}

void LineLayoutGroup::PlaceIn(const Rect& block, const std::vector<RectTransform*>& children) {
    float used = 0;
    for (RectTransform* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = block.Min() + (block.Size() - size) * ToFraction(alignment);
        // Replaces the aligned value along the axis. As y points up, a column counts down from the
        // top: under a top of 100, a child 30 high starts at 70, and after a gap of 10 one 20 high
        // starts at 40.
        corner[_axis] = _axis == 0 ? block.x + used : block.Max().y - used - size.y;
        Place(*child, corner);
        used += size[_axis] + spacing;
    }
}

glm::ivec2 GridLayoutGroup::CellCounts(int childCount) const {
    // One spacing is added because the last column has no gap after it: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110, or 3 columns.
    const float room = GetRectTransform()->Size().x - padding.left - padding.right + spacing.x;
    const int limit =
        constraint == GridConstraint::Flexible ? FloorToInt(room / (cellSize.x + spacing.x)) : constraintCount;
    // At least 1, so the division below cannot be by zero, and no more than there are children.
    const int fixed = std::max(std::min(limit, childCount), 1);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int other = (childCount + fixed - 1) / fixed;
    return constraint == GridConstraint::Rows ? glm::ivec2(other, fixed) : glm::ivec2(fixed, other);
}

Vec2 GridLayoutGroup::Measure(const std::vector<RectTransform*>& children) {
    // Without this, no rows minus one spacing would give a negative height.
    if (children.empty()) return {};

    for (RectTransform* child : children) child->SetSize(cellSize);
    return Vec2(CellCounts(SizeOf(children))) * (cellSize + spacing) - spacing;
}

void GridLayoutGroup::PlaceIn(const Rect& block, const std::vector<RectTransform*>& children) {
    const glm::ivec2 counts = CellCounts(SizeOf(children));
    for (int i = 0; i < SizeOf(children); ++i) {
        // `x` is the column and `y` the row. Child 4 lands in (1, 1) with 3 columns, but in (2, 0)
        // with 2 fixed rows.
        const glm::ivec2 cell = constraint == GridConstraint::Rows ? glm::ivec2(i / counts.y, i % counts.y)
                                                                   : glm::ivec2(i % counts.x, i / counts.x);
        const Vec2 offset = Vec2(cell) * (cellSize + spacing);
        Place(*children[i], {block.x + offset.x, block.Max().y - offset.y - cellSize.y});
    }
}

}  // namespace hearthline
