#include "platform/render/LevelFile.h"

#include "platform/core/Errors.h"
#include "platform/scene/Resources.h"
#include "support/RuntimeTest.h"

#include <gtest/gtest.h>

namespace hearthline {
namespace {

/// A picture of 5 by 3 with its levels of 2 by 1 and 1 by 1: runs of every length, and pixels between them.
std::vector<std::vector<Pixel>> Levels() {
    std::vector<Pixel> picture(15, Pixel{1, 2, 3, 4});
    picture[3] = {9, 9, 9, 9};
    picture[5] = {0, 0, 0, 0};
    picture[6] = {255, 0, 0, 255};
    picture[14] = {7, 7, 7, 7};
    return {picture, {{1, 1, 1, 1}, {1, 1, 1, 1}}, {{5, 6, 7, 8}}};
}

/// The same picture in shades of grey, as a distance field is.
std::vector<std::vector<Pixel>> Greys() {
    std::vector<std::vector<Pixel>> levels = Levels();
    for (auto& level : levels) {
        for (Pixel& pixel : level) pixel = {pixel.r, pixel.r, pixel.r, UINT8_MAX};
    }
    return levels;
}

TEST(LevelFileTest, EveryLevelSurvivesTheFileInItsPlace) {
    for (const auto& levels : {Levels(), Greys(), {Levels()[0]}}) {
        const std::string bytes = LevelFile::Encode(5, 3, levels);
        EXPECT_EQ(LevelFile::Measure(bytes).levels, SizeOf(levels));
        EXPECT_EQ(LevelFile::Decode(bytes), levels);
    }
    EXPECT_LT(LevelFile::Encode(5, 3, Greys()).size(), LevelFile::Encode(5, 3, Levels()).size());
}

TEST(LevelFileTest, LevelsThatDoNotFollowFromThePictureAreNotWritten) {
    std::vector<std::vector<Pixel>> levels = Levels();
    EXPECT_THROW(LevelFile::Encode(5, 3, {levels[0], levels[1]}), ArgumentError);
    EXPECT_THROW(LevelFile::Encode(15, 1, levels), ArgumentError);
    EXPECT_THROW(LevelFile::Encode(0, 0, {{}}), ArgumentError);
}

TEST(LevelFileTest, DamagedFilesAreRefused) {
    const std::string bytes = LevelFile::Encode(5, 3, Levels());
    const auto with = [&](std::size_t at, std::string_view replacement) {
        return std::string(bytes).replace(at, replacement.size(), replacement);
    };
    const std::string damaged[] = {
        "",
        "HLVL",
        "\x89PNG\r\n\x1a\n" + bytes.substr(8),
        bytes.substr(0, bytes.size() - 1),
        bytes + '\0',
        with(4, std::string("\0\0\0\0", 4)),    // no width
        with(4, std::string("\0\x40\0\0", 4)),  // wider than any texture
        with(12, "\x02"),                       // neither one level nor all of them
        with(13, "\x03"),                       // three channels
        with(14, "\x21"),                       // a run of 16 in a level of 15
        with(14, std::string("\x01", 1)),       // a run of none
        with(14, "\xff\xff\xff\xff\xff\xff"),   // a count that never ends
    };
    for (const std::string& file : damaged) {
        EXPECT_THROW(LevelFile::Decode(file), FormatError) << testing::PrintToString(file);
    }
}

class LevelAssetTest : public RuntimeTest {};

TEST_F(LevelAssetTest, ADamagedAssetIsReportedWithItsFileAndLeftClear) {
    const std::string bytes = LevelFile::Encode(5, 3, Levels());
    host.assets["Broken.levels"] = bytes.substr(0, bytes.size() - 4);
    host.assets["Unreadable.levels"] = "HLVL";

    const Asset<Texture> broken = Resources::Load<Texture>("Broken");
    EXPECT_EQ(broken->Width(), 5);
    try {
        broken->Pixels();
        ADD_FAILURE() << "a damaged picture was decoded";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "Broken.levels: the levels end too soon");
    }
    EXPECT_EQ(broken->Pixels(), Texture(5, 3).Pixels());
    EXPECT_TRUE(broken->Mipmaps().empty());

    EXPECT_THROW(Resources::Load<Texture>("Unreadable"), DataError);
}

}  // namespace
}  // namespace hearthline
