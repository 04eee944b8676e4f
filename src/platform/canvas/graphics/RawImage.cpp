/*
 * Hands its area, colour, texture and texture part to the painter unchanged.
 */
#include "platform/canvas/graphics/RawImage.h"

#include "platform/canvas/drawing/Painter.h"

namespace hearthline {

void RawImage::Paint(Painter& painter, const Rect& area) {
    if (texture) painter.Paint(area, color, texture.Get(), uvRect);
}

}  // namespace hearthline
