#pragma once

#include "platform/canvas/graphics/Graphic.h"

namespace hearthline {

class Texture;

/// A part of any texture stretched over its rectangle; nothing while it has no texture.
class RawImage : public Graphic {
public:
    Asset<Texture> texture;
    /// Measured from the texture's bottom left.
    Rect uvRect{0, 0, 1, 1};

    void Paint(Painter& painter, const Rect& area) override;

    DESCRIBE(RawImage, Graphic, texture, uvRect)
};

}  // namespace hearthline
