/*
 * Lays out rich text in a given room and checks the placed glyphs: their colours, sizes, line
 * breaks and shrinking. The shared label starts with font size 20, and tests change its text and
 * wrap before calling LayoutIn. LineLengths turns a layout into glyph counts for each line, while
 * the parsing cases call ReadRichText directly, without a label.
 */
#include "platform/canvas/text/Text.h"

#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

class TextTest : public RuntimeTest {
protected:
    /// How many visible glyphs each line has.
    std::vector<int> LineLengths(Vec2 room) {
        std::vector<int> lengths;
        std::optional<float> baseline;
        for (const PlacedGlyph& placed : label.LayoutIn(room).Glyphs()) {
            // A line begins where the pen's height changes. The empty optional differs from any
            // height, so the first glyph opens a line and back() has something to count. Lines
            // without visible glyphs do not appear.
            if (std::exchange(baseline, placed.pen.y) != placed.pen.y) lengths.push_back(0);
            ++lengths.back();
        }
        return lengths;
    }

    RichText& label = Build<RichText>(R"({"rect": {}, "components": {"RichText": {"fontSize": 20}}})");
};

TEST_F(TextTest, TagsNestAndTheSignsOfAHouseLabelHaveGlyphs) {
    label.text = "∞\n<size=50><color=#ff0000>•</color> •</size>?";
    const auto& glyphs = label.LayoutIn({500, 500}).Glyphs();

    // Infinity sign, two bullets and the question mark; the space and the line break place no
    // glyph.
    ASSERT_EQ(glyphs.size(), 4U);
    EXPECT_GT(glyphs[0].pen.y, glyphs[1].pen.y);
    EXPECT_EQ(glyphs[1].color, Color({1, 0, 0, 1}));
    // The second bullet stands after the end of the colour but still inside the size, so each tag
    // ends on its own.
    EXPECT_EQ(glyphs[2].color, std::nullopt);
    EXPECT_EQ(glyphs[2].size, 50);
    EXPECT_EQ(glyphs[3].size, 20);
    // A sign that the font lacked and replaced by its question mark would equal the last glyph.
    EXPECT_NE(glyphs[0].glyph, glyphs[3].glyph);
    EXPECT_NE(glyphs[1].glyph, glyphs[3].glyph);
}

TEST_F(TextTest, WhatIsNoTagOrNoCharacterIsShownHarmlessly) {
    // Closing tags without an opening one vanish, while broken opening tags stay as text. In the
    // last case the cut-off sequence E2 88 becomes a single question mark, and the stray 80 and F0
    // one each. That literal is split because the a would otherwise be read as part of the hex
    // escape.
    const std::pair<std::string, std::u32string> cases[] = {
        {"a<b", U"a<b"},
        {"<size=x><>", U"<size=x><>"},
        {"<color=#12345z>", U"<color=#12345z>"},
        {"</size></color>a<br>b", U"a\nb"},
        {"\xE2\x88"
         "a\x80\xF0",
         U"?a??"},
    };
    for (const auto& sample : cases) {
        std::vector<StyledCharacter> characters;
        ReadRichText(sample.first, 20, characters);

        std::u32string codes;
        for (const StyledCharacter& character : characters) codes += character.code;
        EXPECT_EQ(codes, sample.second) << sample.first;
    }
}

TEST_F(TextTest, WrapsAtSpacesAndInsideAWordThatIsTooLong) {
    label.text = "mmmm";
    // Measured from the font, so the test does not depend on the width of its letters.
    const Vec2 fourLetters(label.PreferredSize().x, 500);

    label.wrap = true;
    label.text = "m m mmm mmmmmm";
    // "m m" leaves no room for "mmm", which takes the next line. The word of six starts a line of
    // its own and is broken after four letters.
    EXPECT_THAT(LineLengths(fourLetters), testing::ElementsAre(2, 3, 4, 2));
}

TEST_F(TextTest, ShrinksOnlyWhenItWouldOverflow) {
    label.text = "Maximum line limit";
    // Without wrapping only the width matters: a height of 10 does not shrink letters of size 20.
    EXPECT_EQ(label.LayoutIn({400, 10}).Glyphs()[0].size, 20);
    // The lower bound makes sure that the text shrinks no further than it has to.
    EXPECT_THAT(label.LayoutIn({100, 10}).Extent().x, testing::AllOf(testing::Gt(90), testing::Le(100)));

    label.wrap = true;
    EXPECT_LE(label.LayoutIn({100, 40}).Extent().y, 40);
    EXPECT_EQ(LineLengths({100, 40}).size(), 2U);
}

}  // namespace
}  // namespace hearthline
