/*
 * Lays a string out as a row of images, one for each character left by `ToAscii`. `SetText` first
 * shows the glyphs and adds up their widths, then places the images, since centring needs the last
 * position. Images left over from a longer text are hidden and used again later.
 */
#include "ui/text/MyCustomText.h"

#include "framework/helpers/Hierarchy.h"
#include "platform/canvas/graphics/Image.h"
#include "ui/SetupChecks.h"

namespace hearthline {
namespace {

/// Turns each character outside ASCII, however many bytes it takes, into one question mark.
std::string ToAscii(const std::string& text) {
    // In UTF-8 the bytes from 0x80 to 0xBF continue a character and are dropped; a byte from 0xC0
    // on starts one. So 0xC3 0xA9 gives a single question mark.
    constexpr unsigned char kFirstFollowingByte = 0x80;
    constexpr unsigned char kFirstLeadingByte = 0xC0;

    std::string ascii;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < kFirstFollowingByte) ascii += letter;
        if (byte >= kFirstLeadingByte) ascii += '?';
    }
    return ascii;
}

}  // namespace

void MyCustomText::SetText(const std::string& text) {
    if (!HasTarget(*this, fontData)) return;
    fontData->Init();
    _currentText = text;

    const std::string codes = ToAscii(text);
    const int length = SizeOf(codes);
    std::vector<float> places;
    float next = 0;
    for (int i = 0; i < length; ++i) {
        places.push_back(next);
        next += ShowGlyph(ImageAt(i), codes[i]);
    }

    // Places 0, 60 and 120 become -60, 0 and 60. The test of the length keeps `back` off an empty
    // list.
    const float shift = alignCenter && length > 0 ? places.back() / 2 : 0;
    for (int i = 0; i < length; ++i) chars[i]->GetTransform().SetLocalPosition({places[i] - shift, 0, 0});
    for (int i = length; i < SizeOf(chars); ++i) QuorlExtensions::SetActive(chars[i], false);
}

Image& MyCustomText::ImageAt(int place) {
    // One new entry is enough, as `SetText` asks for the places in ascending order from 0.
    if (!HasIndex(chars, place)) chars.emplace_back();
    if (!chars[place]) {
        SceneObject& object = SceneObject::Create("char " + std::to_string(place), GetTransform(), TransformKind::Rect);
        chars[place] = object.AddComponent<Image>();
    }
    return *chars[place];
}

float MyCustomText::ShowGlyph(Image& image, char code) const {
    const auto& glyphs = fontData->CharactersData();
    const auto found = glyphs.find(code);
    image.Object().SetActive(found != glyphs.end());
    // A character without a glyph hides its image but still takes up `space`, unscaled.
    if (found == glyphs.end()) return space;

    const MyCustomFontCharacterData& glyph = found->second;
    image.sprite = glyph.Data.Sprite;
    image.GetRectTransform()->SetSizeDelta({glyph.GetWidth(fontSize), fontSize});
    return glyph.GetWidth(fontSize) + glyph.GetSpacing(fontSize, space) + glyph.GetAdjustSpacing(fontSize);
}

}  // namespace hearthline
