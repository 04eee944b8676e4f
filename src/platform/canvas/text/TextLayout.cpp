/*
 * Sets styled characters in a frame in three steps: break them into lines, shrink and break again
 * while they overflow, then place the glyphs. `BreakLines` leaves the lines and their total extent
 * behind, and `Place` relies on both. Positions count up from the frame's bottom left, while lines
 * are filled from the top down.
 */
#include "platform/canvas/text/TextLayout.h"

#include <algorithm>

#include "platform/canvas/text/Font.h"

namespace hearthline {
namespace {

constexpr float kLineHeight = 1.2F;
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestScale = 0.3F;
/// Keeps a text whose frame was sized from its own width from wrapping over a rounding error.
constexpr float kTolerance = 0.01F;

}  // namespace

// What one `Arrange` call works on. It only refers to its inputs, so it must not outlive the call.
struct TextLayout::Job {
    const std::vector<StyledCharacter>& characters;
    const Font& font;
    const TextFrame& frame;
    float scale = 1;

    char32_t Code(std::size_t i) const { return characters[i].code; }
    float Size(std::size_t i) const { return characters[i].size * scale; }
    // With an advance of 0.5, a tracking of 0.02 and a size of 20, the pen moves 10.4.
    float Advance(std::size_t i) const { return (font.Find(Code(i)).advance + frame.tracking) * Size(i); }
    float Height(const Line& line) const { return line.fontSize * kLineHeight * frame.lineSpacing; }
    bool TooWide(float width) const { return width > frame.size.x + kTolerance; }
};

void TextLayout::Arrange(const std::vector<StyledCharacter>& characters, const Font& font, const TextFrame& frame) {
    Job job{characters, font, frame};
    BreakLines(job);

    // A single line may be taller than its frame: most of a line's height is air.
    const auto overflows = [&] { return job.TooWide(_extent.x) || (_lines.size() > 1 && _extent.y > frame.size.y); };
    // Lines are broken anew at each step, since smaller text fits more words on a line. The scale
    // is tested before it shrinks, so it can end just under the limit, at about 0.29 after 24
    // steps.
    while (frame.shrinkToFit && job.scale > kSmallestScale && overflows()) {
        job.scale *= kShrinkStep;
        BreakLines(job);
    }
    Place(job);
}

void TextLayout::BreakLines(const Job& job) {
    _lines.clear();
    _extent = Vec2(0);
    // `TakeLine` moves `next` forward on each call, which ends this loop. Empty text has no lines,
    // and a final line break adds no empty one.
    for (std::size_t next = 0; next < job.characters.size();) {
        _lines.push_back(TakeLine(job, next));
        _extent.x = std::max(_extent.x, _lines.back().width);
        _extent.y += job.Height(_lines.back());
    }
}

TextLayout::Line TextLayout::TakeLine(const Job& job, std::size_t& next) {
    // Starting from the first character's size gives an empty line a height, that of its line
    // break.
    Line line{next, next, 0, job.Size(next)};
    std::optional<Line> upToLastSpace;

    for (; line.end < job.characters.size() && job.Code(line.end) != U'\n'; ++line.end) {
        const float width = line.width + job.Advance(line.end);
        if (job.Code(line.end) == U' ') {
            // Saved before the space is added, so a line broken here does not count the space in
            // its width.
            upToLastSpace = line;
        } else if (job.frame.wrap && job.TooWide(width) && line.end > line.first) {
            // Goes on after the space, or in mid-word when the line has none. The check that the
            // line holds a character keeps a frame narrower than one glyph from looping forever.
            next = upToLastSpace ? upToLastSpace->end + 1 : line.end;
            return upToLastSpace.value_or(line);
        }
        line.width = width;
        line.fontSize = std::max(line.fontSize, job.Size(line.end));
    }
    // Skips the line break; at the end of the text it passes the last index, which the caller's
    // loop accepts.
    next = line.end + 1;
    return line;
}

void TextLayout::Place(const Job& job) {
    _glyphs.clear();
    // The spare height goes below the text by the alignment's share: a text 40 high, centred in
    // 100, has its top at 70.
    float top = _extent.y + (job.frame.size.y - _extent.y) * job.frame.alignment.y;

    for (const Line& line : _lines) {
        // Capitals and digits stand in the middle of the line, which is where the eye expects a label's centre.
        Vec2 pen((job.frame.size.x - line.width) * job.frame.alignment.x,
                 top - (job.Height(line) + job.font.CapitalHeight() * line.fontSize) / 2);
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Glyph& glyph = job.font.Find(job.Code(i));
            // Half the tracking goes before the glyph and half after it, so the line stays
            // centred.
            const Vec2 centred = pen + Vec2(job.frame.tracking * job.Size(i) / 2, 0);
            // Spaces yield no glyph but still move the pen below.
            if (glyph.IsVisible()) _glyphs.push_back({&glyph, centred, job.Size(i), job.characters[i].color});
            pen.x += job.Advance(i);
        }
        top -= job.Height(line);
    }
}

}  // namespace hearthline
