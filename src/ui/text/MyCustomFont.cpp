/*
 * Builds a table from character code to measured glyph, refilled by `Init` and also by
 * `CharactersData` whenever it is found empty.
 */
#include "ui/text/MyCustomFont.h"

#include "platform/canvas/graphics/Sprite.h"
#include "platform/core/Log.h"

namespace hearthline {

MyCustomFontCharacterData::MyCustomFontCharacterData(const MyCustomFontCharacter& character)
    : Data(character),
      _ratio(character.Sprite->Size().x / character.Sprite->Size().y),
      _height(character.Sprite->Size().y) {}

void MyCustomFont::Init() {
    _charactersData.clear();
    for (const MyCustomFontCharacter& character : Characters) {
        // The height is tested here because the glyph's constructor divides by it.
        const bool hasPicture = character.Sprite && character.Sprite->Size().y > 0;
        // `emplace` refuses a code already present: of two glyphs with code 65 the first stays.
        if (hasPicture && _charactersData.emplace(character.Index, character).second) continue;
        Log::Error("The glyph {} of a bitmap font has no picture or comes twice", character.Index);
    }
}

const std::map<int, MyCustomFontCharacterData>& MyCustomFont::CharactersData() {
    if (_charactersData.empty()) Init();
    return _charactersData;
}

}  // namespace hearthline
