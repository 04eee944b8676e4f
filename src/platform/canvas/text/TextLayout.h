#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/text/TextMarkup.h"
#include "platform/core/Math.h"

namespace hearthline {

class Font;
struct Glyph;

/// The room that a text is set in, and how it takes it up.
struct TextFrame {
    Vec2 size{0};
    /// Where the text sits in the room: (0, 0) is bottom left, (1, 1) top right.
    Vec2 alignment{0.5F};
    float lineSpacing = 1;
    /// Extra room around each character, as a share of its size.
    float tracking = 0;
    bool wrap = false;
    bool shrinkToFit = false;

    bool operator==(const TextFrame&) const = default;
};

/// A glyph on its baseline, measured from the frame's bottom left corner.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vec2 pen{0};
    float size = 0;
    std::optional<Color> color;
};

/// Breaks styled characters into lines and places their glyphs. It keeps its memory from one text to the next.
class TextLayout {
public:
    void Arrange(const std::vector<StyledCharacter>& characters, const Font& font, const TextFrame& frame);

    /// The visible glyphs in reading order.
    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }

    /// The widest line by the height of all lines.
    Vec2 Extent() const { return _extent; }

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float fontSize = 0;
    };

    struct Job;

    void BreakLines(const Job& job);
    static Line TakeLine(const Job& job, std::size_t& next);
    void Place(const Job& job);

    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
    Vec2 _extent{0};
};

}  // namespace hearthline
