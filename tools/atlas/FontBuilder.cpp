/*
 * Draws a distance field for each wanted character that the font has, packs the fields on one
 * sheet, and writes the sheet and a JSON table of the glyphs. Codes, glyphs, fields, places and
 * entries are parallel lists, so one index means the same character in them all. Areas, offsets
 * and the spread are in sheet pixels, while advances and the capital height are in ems.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <stb/stb_truetype.h>

#include "Builders.h"
#include "Sheet.h"

namespace hearthline {
namespace {

constexpr int kSheetWidth = 1024;
constexpr float kPixelsPerEm = 48;
/// How far from a glyph's edge the field reaches, in pixels; it bounds the width of outlines.
constexpr int kSpread = 10;
// The field holds this value on the outline and changes by 128 / 10 = 12.8 for each pixel away
// from it, so it reaches 0 at kSpread pixels outside.
constexpr unsigned char kEdgeValue = 128;

/// Basic Latin, Latin-1 and the few signs that the game's texts use.
std::vector<int> WantedCodes() {
    std::vector<int> codes;
    for (int code = ' '; code <= '~'; ++code) codes.push_back(code);
    // Starts after the no-break space, U+00A0.
    for (int code = u'¡'; code <= u'ÿ'; ++code) codes.push_back(code);
    for (const char32_t code : std::u32string_view(U"–—‘’“”•…€∞")) codes.push_back(static_cast<int>(code));
    return codes;
}

/// The infinity sign stands in for numbers, so it is drawn about as tall as they are.
float Enlargement(int code) {
    return code == u'∞' ? 1.55F : 1;
}

// `left` and `top` lead from the glyph's origin to the corner of its field, with y running down as
// stb_truetype has it.
struct DrawnGlyph {
    Picture field;
    int left = 0;
    int top = 0;
};

DrawnGlyph Draw(const stbtt_fontinfo& font, int code) {
    DrawnGlyph glyph;
    // A character without an outline, such as the space, gets no field and leaves both sizes at 0.
    // The picture is then empty and nothing is copied, but the character still gets an entry for
    // its advance.
    int width = 0;
    int height = 0;
    auto* field = stbtt_GetCodepointSDF(&font, stbtt_ScaleForMappingEmToPixels(&font, kPixelsPerEm * Enlargement(code)),
                                        code, kSpread, kEdgeValue, static_cast<float>(kEdgeValue) / kSpread, &width,
                                        &height, &glyph.left, &glyph.top);
    glyph.field = Picture(width, height, 1);
    std::copy_n(field, glyph.field.bytes.size(), glyph.field.bytes.begin());
    stbtt_FreeSDF(field, nullptr);
    return glyph;
}

float ToEm(const stbtt_fontinfo& font, int fontUnits) {
    return static_cast<float>(fontUnits) * stbtt_ScaleForMappingEmToPixels(&font, 1);
}

float Advance(const stbtt_fontinfo& font, int code) {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&font, code, &advance, nullptr);
    // The advance must grow by the same factor as the drawing, or the next character would overlap
    // it.
    return ToEm(font, advance) * Enlargement(code);
}

float CapitalHeight(const stbtt_fontinfo& font) {
    int top = 0;
    stbtt_GetCodepointBox(&font, 'H', nullptr, nullptr, nullptr, &top);
    return ToEm(font, top);
}

}  // namespace

void BuildFont(const std::string& fontFile, const std::string& output) {
    // stb_truetype keeps a pointer into these bytes and copies nothing, so they must outlive
    // `font`.
    const std::string data = ReadFile(fontFile);
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(data.data()), 0)) {
        throw std::runtime_error(fontFile + " is not a TrueType font");
    }

    auto codes = WantedCodes();
    // Index 0 is the font's sign for a missing glyph, which would otherwise be drawn. Codes have
    // to go before the parallel lists are filled.
    std::erase_if(codes, [&](int code) { return stbtt_FindGlyphIndex(&font, code) == 0; });

    std::vector<DrawnGlyph> glyphs;
    std::vector<Picture> fields;
    for (const int code : codes) {
        glyphs.push_back(Draw(font, code));
        fields.push_back(glyphs.back().field);
    }

    // No margin is needed, as each field already has kSpread pixels around its glyph.
    const Sheet sheet = Sheet::Pack(fields, kSheetWidth, 0);
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The top is negated to make y run up: a field that starts 36 pixels above the baseline
        // has a top of -36 and is written as 36.
        entries.push_back(fmt::format(R"({{"code":{},"advance":{:.3f},"offset":[{},{}],"area":[{},{},{},{}]}})",
                                      codes[i], Advance(font, codes[i]), glyphs[i].left, -glyphs[i].top,
                                      sheet.places[i].x, sheet.places[i].y, fields[i].width, fields[i].height));
    }

    sheet.picture.WriteMips(output + ".mips", false);
    WriteFile(output + ".json",
              fmt::format("{{\"size\":[{},{}],\"pixelsPerEm\":{},\"spread\":{},\"capitalHeight\":{:.3f},"
                          "\"glyphs\":[\n{}\n]}}\n",
                          sheet.picture.width, sheet.picture.height, kPixelsPerEm, kSpread, CapitalHeight(font),
                          fmt::join(entries, ",\n")));
}

}  // namespace hearthline
