#include "platform/canvas/text/Font.h"

#include "platform/canvas/graphics/SheetIndex.h"
#include "platform/core/Errors.h"
#include "platform/core/Static.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace hearthline {
namespace {

/// Below this the field has run out, and a glyph's whole quad would fill.
constexpr float kFarthestEdge = 0.06F;

Static<Asset<Font>> defaultFont;

/// What the atlas tool writes beside a font's sheet, in the sheet's pixels.
struct FontIndex {
    struct Entry {
        int code = 0;
        float advance = 0;
        /// From the pen to the glyph's top left corner.
        Vec2 offset;
        Rect area;

        DESCRIBE_RECORD(Entry, code, advance, offset, area)
    };

    Vec2 size;
    float pixelsPerEm = 1;
    float spread = 1;
    float capitalHeight = 0;
    std::vector<Entry> glyphs;

    DESCRIBE_RECORD(FontIndex, size, pixelsPerEm, spread, capitalHeight, glyphs)
};

}  // namespace

std::shared_ptr<Font> Font::LoadAsset(const std::string& path) {
    const Asset<FontIndex> index = Resources::Load<FontIndex>(path);
    if (!index) return nullptr;

    auto font = std::make_shared<Font>();
    font->_texture = LoadSheet(path, index->size);
    // `LoadSheet` throws when it finds no picture, so the texture needs no check here.
    font->_texture->SetOptions({.mipmaps = false});
    font->_capitalHeight = index->capitalHeight;
    // The spread becomes a share of the font size here, the unit in which `EdgeAt` takes its
    // distance.
    font->_spread = index->spread / index->pixelsPerEm;

    for (const FontIndex::Entry& entry : index->glyphs) {
        const Vec2 corner = entry.offset / index->pixelsPerEm;
        const Vec2 size = entry.area.Size() / index->pixelsPerEm;
        // The advance is stored undivided, unlike the offset and area. The box starts at its lower
        // edge: a top at 0.75 and a height of 1 put it at -0.25, below the baseline.
        font->_glyphs[entry.code] = {
            entry.advance, {corner.x, corner.y - size.y, size.x, size.y}, SheetAreaToUv(entry.area, index->size)};
    }
    // Must follow the loop. If the index has no question mark, the fallback stays an empty glyph,
    // which is invisible and takes no room.
    font->_fallback = font->Find(U'?');
    return font;
}

const Font& Font::Default() {
    if (!defaultFont) defaultFont = Resources::Load<Font>("Fonts/Main");
    if (!defaultFont) throw DataError("Fonts/Main.json is missing");
    return *defaultFont;
}

// Layouts keep the address of the answer, so the glyphs must stay put once the font is loaded.
const Glyph& Font::Find(char32_t code) const {
    const auto found = _glyphs.find(code);
    return found == _glyphs.end() ? _fallback : found->second;
}

float Font::EdgeAt(float distance) const {
    // The outline itself lies at 0.5, and the value falls with distance: for a spread of 0.2, a
    // distance of 0.05 gives 0.375. At the full spread it would reach 0, so the floor takes over.
    return std::max((1 - distance / _spread) / 2, kFarthestEdge);
}

}  // namespace hearthline
