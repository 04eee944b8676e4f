#pragma once

#include "platform/core/Asset.h"
#include "platform/reflect/Describe.h"

#include <map>
#include <vector>

namespace hearthline {

class Sprite;

/// One glyph of a bitmap font.
struct MyCustomFontCharacter {
    /// Its ASCII code.
    int Index = 0;
    Asset<hearthline::Sprite> Sprite;
    /// Extra room after it, in its own pixels.
    float AdjustSpacing = 0;

    DESCRIBE_RECORD(MyCustomFontCharacter, Index, Sprite, AdjustSpacing)
};

/// A glyph with its measures at any height.
class MyCustomFontCharacterData {
public:
    MyCustomFontCharacter Data;

    /// The glyph needs a sprite with a height.
    explicit MyCustomFontCharacterData(const MyCustomFontCharacter& character);

    float GetWidth(float height) const { return _ratio * height; }
    float GetSpacing(float height, float spacing) const { return _ratio * (height / _height) * spacing; }
    float GetAdjustSpacing(float height) const { return GetSpacing(height, Data.AdjustSpacing); }

private:
    float _ratio;
    float _height;
};

/// A font with one sprite for each character.
class MyCustomFont {
public:
    std::vector<MyCustomFontCharacter> Characters;

    /// Builds the table anew. A glyph without a picture, or with the code of an earlier one, is logged and left out.
    void Init();
    /// The glyphs by their codes.
    const std::map<int, MyCustomFontCharacterData>& CharactersData();

private:
    std::map<int, MyCustomFontCharacterData> _charactersData;

    DESCRIBE_RECORD(MyCustomFont, Characters)
};

}  // namespace hearthline
