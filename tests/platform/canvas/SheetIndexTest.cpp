/*
 * Checks that a sprite sheet or font is refused when its .mips picture is missing or differs in
 * size from the .json index, with a message that names the file. Each row puts a small index and
 * perhaps a picture into the host's assets and then loads through Resources. A matching picture at
 * the end shows that the same index loads when the sizes agree.
 */
#include "platform/canvas/graphics/Sprite.h"
#include "platform/canvas/text/Font.h"
#include "platform/render/MipFile.h"
#include "platform/scene/Resources.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using SheetIndexTest = RuntimeTest;

// A picture with a single mip level of zeroed pixels. The cast comes before the multiplication, so
// the product is computed as std::size_t.
std::string Picture(int width, int height) {
    return MipFile::Encode(width, height, {std::vector<Pixel>(static_cast<std::size_t>(width) * height)});
}

TEST_F(SheetIndexTest, ASheetWhosePictureIsMissingOrOfAnotherSizeThanItsIndexIsRefusedNamingTheFile) {
    // The first picture is wrong in width alone, the second in height alone, so both sides must be
    // compared. An empty picture means that the file is left out.
    const struct {
        const char* sheet;
        std::optional<std::string> picture;
        std::function<void()> load;
        const char* error;
    } rows[] = {
        {"Atlas/Sprites", Picture(8, 4), [] { Resources::Load<Sprite>("Dot"); },
         "Atlas/Sprites.mips: the picture is 8 by 4 pixels, where the size in Atlas/Sprites.json is 4 by 4"},
        {"Fonts/Main", Picture(4, 8), [] { Resources::Load<Font>("Fonts/Main"); },
         "Fonts/Main.mips: the picture is 4 by 8 pixels, where the size in Fonts/Main.json is 4 by 4"},
        {"Fonts/Main", std::nullopt, [] { Resources::Load<Font>("Fonts/Main"); }, "Fonts/Main.mips is missing"},
    };
    for (const auto& row : rows) {
        // A sheet still loaded from the row before would hide what this row is to show.
        Restart();
        host.assets = {
            {"Atlas/Sprites.json", R"({"size": [4, 4], "sprites": [{"name": "Dot", "area": [0, 0, 2, 2]}]})"},
            {"Fonts/Main.json", R"({"size": [4, 4], "glyphs": [{"code": 63, "area": [0, 0, 2, 2]}]})"}};
        // Added after the assignment above, which replaces the whole map and would drop it.
        if (row.picture) host.assets[std::string(row.sheet) + ".mips"] = *row.picture;
        // The game's own pictures are not to be found in place of a missing one.
        host.assetFolders = {};
        EXPECT_THAT(row.load, testing::ThrowsMessage<DataError>(testing::StrEq(row.error)));
    }

    host.assets["Atlas/Sprites.mips"] = Picture(4, 4);
    EXPECT_EQ(Resources::Load<Sprite>("Dot")->GetTexture()->Width(), 4);
}

}  // namespace
}  // namespace hearthline
