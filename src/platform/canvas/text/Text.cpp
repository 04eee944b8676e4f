/*
 * Lays out a label's text on demand and paints it as stacked layers of distance-field glyphs.
 * Painting and measuring both go through `Refresh`, which compares the current fields with those
 * of the last layout and redoes the work only on a difference. World texts also enter themselves
 * in a shared list while enabled.
 */
#include "platform/canvas/text/Text.h"

#include "platform/canvas/drawing/Painter.h"
#include "platform/core/Static.h"

namespace hearthline {
namespace {

Static<std::vector<Ref<WorldText>>> shownWorldTexts;

// Glyph boxes are for a font size of 1, so they are scaled before the pen and origin move them.
Rect BoxOf(const PlacedGlyph& placed, Vec2 origin) {
    const Rect& box = placed.glyph->box;
    const Vec2 corner = origin + placed.pen + box.Min() * placed.size;
    return {corner.x, corner.y, box.width * placed.size, box.height * placed.size};
}

}  // namespace

// Kept apart from `_measured`: with one shared setting, measuring and painting in turn would undo
// each other's layout.
const TextLayout& Label::LayoutIn(Vec2 size) {
    return Refresh(_shown, {size, ToFraction(alignment), lineSpacing, Tracking(), wrap, shrinkToFit});
}

Vec2 Label::PreferredSize() {
    // Without wrapping the width has no say in the extent, so a constant 0 lets the cached result
    // survive a resize.
    const Vec2 room(wrap ? GetRectTransform()->Size().x : 0, 0);
    return Refresh(_measured, {.size = room, .lineSpacing = lineSpacing, .tracking = Tracking(), .wrap = wrap})
        .Extent();
}

void Label::Paint(Painter& painter, const Rect& area) {
    const Font& face = FontInUse();
    const std::vector<PlacedGlyph>& glyphs = LayoutIn(area.Size()).Glyphs();

    // Each layer is painted for the whole text before the next, so that no outline covers a neighbour.
    const auto paintLayer = [&](float swell, float drop, const auto& colorOf) {
        for (const PlacedGlyph& placed : glyphs) {
            // A larger swell lowers the threshold, so the same quad fills further out.
            painter.PaintGlyph(BoxOf(placed, area.Min() - Vec2(0, drop * placed.size)), colorOf(placed),
                               *face.GetTexture(), placed.glyph->uv, face.EdgeAt(swell));
        }
    };
    const auto rim = [&](const PlacedGlyph&) { return outlineColor.WithAlpha(outlineColor.a * color.a); };
    const auto fill = [&](const PlacedGlyph& placed) {
        // A tag's colour replaces the label's but still fades with it: alphas of 0.5 and 0.8 give
        // 0.4.
        return placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
    };

    // Painted from back to front: shadow, outline, then letters.
    if (shadow > 0) paintLayer(weight + outline, shadow, rim);
    if (outline > 0) paintLayer(weight + outline, 0, rim);
    paintLayer(weight, 0, fill);
}

const Font& Label::FontInUse() const {
    return font ? *font : Font::Default();
}

const TextLayout& Label::Refresh(Setting& setting, const TextFrame& frame) {
    const Font& face = FontInUse();
    // The font is compared by address. Colours of the label are missing here on purpose of the
    // layout: they are applied in `Paint`, so changing them costs no new layout.
    if (setting.font == &face && setting.fontSize == fontSize && setting.frame == frame && setting.text == text) {
        return setting.layout;
    }

    setting.text = text;
    setting.font = &face;
    setting.fontSize = fontSize;
    setting.frame = frame;
    (ReadsTags() ? ReadRichText : ReadPlainText)(text, fontSize, _characters);
    // `_characters` serves both settings, so it must be refilled just before each use; the layout
    // keeps no reference to it.
    setting.layout.Arrange(_characters, face, frame);
    return setting.layout;
}

WorldText::WorldText() {
    // Sizes here are world units, where the usual default would be huge.
    fontSize = 1;
    shrinkToFit = false;
}

const std::vector<Ref<WorldText>>& WorldText::Shown() {
    return shownWorldTexts;
}

void WorldText::OnEnable() {
    shownWorldTexts.emplace_back(this);
}

void WorldText::OnDisable() {
    // Also drops references that have become empty.
    std::erase_if(shownWorldTexts, [this](const Ref<WorldText>& shown) { return !shown || shown == this; });
}

}  // namespace hearthline
