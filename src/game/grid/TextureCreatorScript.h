#pragma once

#include "game/grid/Point.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class SpriteRenderer;

/// Makes a sprite of one colour with a clear hole at chosen cells of a centred grid.
class TextureCreatorScript : public Component {
public:
    Ref<SpriteRenderer> Renderer;
    IntVec2 Size{1000, 1000};
    hearthline::Color Color = kClear;
    /// Half a cell, in pixels.
    int halfPointSize = 50;
    /// Cells a side.
    int PointUnit = 5;
    float Scale = 1;
    /// The margin of each hole, in pixels.
    int Outer = 0;
    std::vector<Point> HollowPoints;

    /// Throws if a hole reaches beyond the texture.
    void Create();

private:
    /// What a hole is filled with.
    static constexpr hearthline::Color emptyPoint = kClear;

    DESCRIBE(TextureCreatorScript, Component, Renderer, Size, Color, halfPointSize, PointUnit, Scale, Outer,
             HollowPoints)
    COMMANDS(Create)
};

}  // namespace hearthline
