#pragma once

#include "platform/canvas/Alignment.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// The room kept free inside the edges of a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Padding&) const = default;

    DESCRIBE_RECORD(Padding, left, right, top, bottom)
};

/// Places the active children of its object, at the end of each frame.
class LayoutGroup : public Component {
public:
    Padding padding;
    /// Where the children as a whole sit in the rectangle.
    Alignment alignment = Alignment::Center;
    /// Makes the rectangle as large as its children need.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Places the children now, those of the groups among them first.
    void Arrange();

protected:
    /// Sizes the children, and answers how much room they take together.
    virtual Vec2 Measure(const std::vector<RectTransform*>& children) = 0;
    virtual void PlaceIn(const Rect& block, const std::vector<RectTransform*>& children) = 0;
    /// Puts a child's bottom left corner at a point of this rectangle.
    static void Place(RectTransform& child, Vec2 corner);

private:
    void LateUpdate() override { Arrange(); }

    std::vector<RectTransform*> _children;

    DESCRIBE(LayoutGroup, Component, padding, alignment, fitWidth, fitHeight)
};

/// Lines its children up along one axis.
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Gives each child that is a label the room that its text needs along the axis.
    bool fitLabels = false;

protected:
    explicit LineLayoutGroup(int axis) : _axis(axis) {}

private:
    Vec2 Measure(const std::vector<RectTransform*>& children) override;
    void PlaceIn(const Rect& block, const std::vector<RectTransform*>& children) override;

    int _axis;

    DESCRIBE(LineLayoutGroup, LayoutGroup, spacing, fitLabels)
};

/// A row from left to right.
class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}

    DESCRIBE(HorizontalLayoutGroup, LineLayoutGroup)
};

/// A column from top to bottom.
class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}

    DESCRIBE(VerticalLayoutGroup, LineLayoutGroup)
};

/// What decides a grid's number of columns: its width, or `constraintCount` columns or rows.
ENUM(GridConstraint, Flexible, Columns, Rows);

/// Equal cells from the top left, filled row by row, or column by column when the rows are fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

private:
    Vec2 Measure(const std::vector<RectTransform*>& children) override;
    void PlaceIn(const Rect& block, const std::vector<RectTransform*>& children) override;
    glm::ivec2 CellCounts(int childCount) const;

    DESCRIBE(GridLayoutGroup, LayoutGroup, cellSize, spacing, constraint, constraintCount)
};

}  // namespace hearthline
