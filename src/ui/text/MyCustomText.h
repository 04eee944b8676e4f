#pragma once

#include "platform/scene/Component.h"
#include "ui/text/MyCustomFont.h"

#include <string>
#include <vector>

namespace hearthline {

class Image;

/// A text in a bitmap font, laid out as one image for each character.
class MyCustomText : public Component {
public:
    Asset<MyCustomFont> fontData;
    /// One for each place; they are made as needed and never destroyed.
    std::vector<Ref<Image>> chars;
    /// The height of the glyphs.
    float fontSize = 50;
    /// The room between two glyphs, in their own pixels.
    float space = 1;
    bool alignCenter = false;
    int testNumber = 0;

    void SetText(const std::string& text);
    const std::string& CurrentText() const { return _currentText; }
    void Test() { SetText(std::to_string(testNumber)); }

private:
    Image& ImageAt(int place);
    /// Gives the distance to the next glyph.
    float ShowGlyph(Image& image, char code) const;

    std::string _currentText;

    DESCRIBE(MyCustomText, Component, fontData, chars, fontSize, space, alignCenter, testNumber)
    METHODS(SetText)
    COMMANDS(Test)
};

}  // namespace hearthline
