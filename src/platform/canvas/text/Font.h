#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace hearthline {

class Texture;

/// One character of a font, at a font size of 1.
struct Glyph {
    float advance = 0;
    /// The quad around the pen's place on the baseline.
    Rect box;
    Rect uv;

    bool IsVisible() const { return box.width > 0; }
};

/// Glyphs kept as distance fields, which stay sharp at any size and can be thickened into outlines.
class Font {
public:
    static std::shared_ptr<Font> LoadAsset(const std::string& path);
    /// The font of every label that names none.
    static const Font& Default();

    /// A question mark stands in for what the font lacks.
    const Glyph& Find(char32_t code) const;
    float CapitalHeight() const { return _capitalHeight; }
    const Asset<Texture>& GetTexture() const { return _texture; }

    /// The field's value at this distance outside a glyph, as a share of the font size.
    float EdgeAt(float distance) const;

private:
    Asset<Texture> _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Glyph _fallback;
    float _capitalHeight = 0;
    float _spread = 1;
};

}  // namespace hearthline
