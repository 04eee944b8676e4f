#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Math.h"

#include <string>

namespace hearthline {

class Texture;

/// The texture coordinates of an area that an index gives in pixels from its sheet's top left.
inline Rect SheetAreaToUv(const Rect& area, Vec2 sheetSize) {
    return {area.x / sheetSize.x, 1 - area.Max().y / sheetSize.y, area.width / sheetSize.x, area.height / sheetSize.y};
}

/// The picture "<path>.mips" of a sheet whose index "<path>.json" gives its size. Throws `DataError` naming the
/// file when it is missing or of another size, since every area of the index would then miss its place.
Asset<Texture> LoadSheet(const std::string& path, Vec2 size);

}  // namespace hearthline
