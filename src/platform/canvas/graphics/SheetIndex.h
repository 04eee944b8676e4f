#pragma once

#include "platform/core/Math.h"

namespace hearthline {

/// The texture coordinates of an area that an index gives in pixels from its sheet's top left.
inline Rect SheetAreaToUv(const Rect& area, Vec2 sheetSize) {
    return {area.x / sheetSize.x, 1 - area.Max().y / sheetSize.y, area.width / sheetSize.x, area.height / sheetSize.y};
}

}  // namespace hearthline
