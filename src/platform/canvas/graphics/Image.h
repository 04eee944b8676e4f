#pragma once

#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/graphics/Sprite.h"

namespace hearthline {

/// How a partly filled image grows: from one side, or clockwise from the top.
ENUM(FillMethod, FromLeft, FromRight, FromBottom, FromTop, Radial);

/// A sprite stretched over its rectangle, or a plain rectangle when it has none. A sprite's border keeps its size.
class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    /// Fits the sprite into the rectangle without distorting it.
    bool preserveAspect = false;
    /// Scales the border; it also shrinks by itself where the rectangle is too small for it.
    float borderScale = 1;
    /// The share that is shown, from 0 to 1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter, const Rect& area) override;
    Vec2 PreferredSize() override;

private:
    Rect FilledPart(const Rect& area) const;
    void PaintSlices(Painter& painter, const Rect& area) const;
    void PaintSector(Painter& painter, const Rect& area) const;

    DESCRIBE(Image, Graphic, sprite, preserveAspect, borderScale, fillAmount, fillMethod)
    COMMANDS(SetNativeSize)
};

}  // namespace hearthline
