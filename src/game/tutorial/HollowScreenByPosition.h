#pragma once

#include "game/grid/Point.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// Four bars that cover all but a rectangle of grid cells.
class HollowScreenByPosition : public Component {
public:
    /// The hole's lower left cell, and how many more columns and rows it spans.
    hearthline::Point Point;
    int AddCol = 0;
    int AddRow = 0;
    Ref<Transform> Top;
    Ref<Transform> Bottom;
    Ref<Transform> Left;
    Ref<Transform> Right;
    /// How far the bars overlap the edge of the hole.
    float Outer = 0;
    /// The size of the bars' sprite in pixels.
    int SpriteSize = 100;

    void Show();
    /// Closes the hole.
    void Black();

private:
    void SetHoleWidth(float scale);

    DESCRIBE(HollowScreenByPosition, Component, Point, AddCol, AddRow, Top, Bottom, Left, Right, Outer, SpriteSize)
    COMMANDS(Show, Black)
};

}  // namespace hearthline
