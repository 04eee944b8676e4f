/*
 * Loads a sheet's picture and compares its pixel size with the one its index states before handing
 * it on.
 */
#include "platform/canvas/graphics/SheetIndex.h"

#include "platform/core/Errors.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

#include <fmt/core.h>

namespace hearthline {

Asset<Texture> LoadSheet(const std::string& path, Vec2 size) {
    Asset<Texture> sheet = Resources::Load<Texture>(path);
    if (!sheet) throw DataError(path + ".mips is missing");
    // The comparison is exact: floats hold whole pixel counts up to 16,777,216 without loss, and a
    // fractional size cannot match.
    if (Vec2(static_cast<float>(sheet->Width()), static_cast<float>(sheet->Height())) != size) {
        throw DataError(fmt::format("{}.mips: the picture is {} by {} pixels, where the size in {}.json is {} by {}",
                                    path, sheet->Width(), sheet->Height(), path, size.x, size.y));
    }
    return sheet;
}

}  // namespace hearthline
