#pragma once

#include "platform/render/drawables/Drawable.h"

namespace hearthline {

class Sprite;

/// Draws a sprite in the world, unlit, in its object's x-y plane. It needs no material.
class SpriteRenderer : public Drawable {
public:
    /// How many units of a sprite's size make one unit of the world.
    static constexpr float kPixelsPerUnit = 100;

    Asset<Sprite> sprite;
    Color color = kWhite;

    void Draw(BatchList& list) const override;
    void ForeseePrograms(std::vector<ProgramKey>& keys) const override;

    DESCRIBE(SpriteRenderer, Drawable, sprite, color)
};

}  // namespace hearthline
