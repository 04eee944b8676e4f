#pragma once

#include "platform/scene/Component.h"
#include "ui/layout/RectCopy.h"

#include <optional>

namespace hearthline {

class Canvas;

/// Moves its rectangle to another corner or edge while the screen is on its side (`Screen::IsOnItsSide`), or to a
/// narrow placement where the room beside the board is narrow, and back when it stands upright again, so that the board
/// can take the screen's whole height.
class LandscapePlacement : public Component {
public:
    /// Where the rectangle's anchors go, as a fraction of its parent from the bottom left.
    Vec2 anchor{0.5F};
    /// From the anchor.
    Vec2 position;
    /// Its size there; 0 keeps the size that it has upright.
    Vec2 size;
    /// On its side, the narrow placement is taken while the canvas's safe area is narrower, in its units, than
    /// `narrowWidth` and `narrowWidthPerHeight` for each unit of its height, as the board grows with the height; a
    /// `narrowWidth` of 0 never takes it.
    float narrowWidth = 0;
    float narrowWidthPerHeight = 0;
    Vec2 narrowAnchor{0.5F};
    Vec2 narrowPosition;
    Vec2 narrowSize;

    void OnCreate() override;

private:
    enum class Shape { Upright, Landscape, Narrow };

    void Update() override;
    Shape ScreenShape();
    void Place(Shape shape);

    RectCopy _upright;
    std::optional<Shape> _shape;
    Ref<Canvas> _canvas;

    DESCRIBE(LandscapePlacement, Component, anchor, position, size, narrowWidth, narrowWidthPerHeight, narrowAnchor,
             narrowPosition, narrowSize)
};

}  // namespace hearthline
