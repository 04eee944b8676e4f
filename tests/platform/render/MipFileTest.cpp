#include "platform/render/MipFile.h"

#include "platform/core/Errors.h"
#include "platform/scene/Resources.h"
#include "support/RuntimeTest.h"

#include <gtest/gtest.h>

namespace hearthline {
namespace {

/// A picture of 5 by 3 with its mips of 2 by 1 and 1 by 1: runs of every length, and pixels between them.
std::vector<std::vector<Pixel>> Mips() {
    std::vector<Pixel> picture(15, Pixel{1, 2, 3, 4});
    picture[3] = {9, 9, 9, 9};
    picture[5] = {0, 0, 0, 0};
    picture[6] = {255, 0, 0, 255};
    picture[14] = {7, 7, 7, 7};
    return {picture, {{1, 1, 1, 1}, {1, 1, 1, 1}}, {{5, 6, 7, 8}}};
}

/// The same picture in shades of grey, as a distance field is.
std::vector<std::vector<Pixel>> Greys() {
    std::vector<std::vector<Pixel>> mips = Mips();
    for (auto& mip : mips) {
        for (Pixel& pixel : mip) pixel = {pixel.r, pixel.r, pixel.r, UINT8_MAX};
    }
    return mips;
}

/// The grey picture, with a pixel that lets the one behind it through.
std::vector<std::vector<Pixel>> SeeThroughGreys() {
    std::vector<std::vector<Pixel>> mips = Greys();
    mips[0][6].a = 0;
    return mips;
}

TEST(MipFileTest, EveryMipSurvivesTheFileInItsPlace) {
    for (const auto& mips : {Mips(), Greys(), SeeThroughGreys(), {Mips()[0]}}) {
        const std::string bytes = MipFile::Encode(5, 3, mips);
        EXPECT_EQ(MipFile::Measure(bytes).mips, SizeOf(mips));
        EXPECT_EQ(MipFile::Decode(bytes), mips);
    }
    EXPECT_LT(MipFile::Encode(5, 3, Greys()).size(), MipFile::Encode(5, 3, Mips()).size());
}

TEST(MipFileTest, MipsThatDoNotFollowFromThePictureAreNotWritten) {
    std::vector<std::vector<Pixel>> mips = Mips();
    EXPECT_THROW(MipFile::Encode(5, 3, {mips[0], mips[1]}), ArgumentError);
    EXPECT_THROW(MipFile::Encode(15, 1, mips), ArgumentError);
    EXPECT_THROW(MipFile::Encode(0, 0, {{}}), ArgumentError);
}

TEST(MipFileTest, DamagedFilesAreRefused) {
    const std::string bytes = MipFile::Encode(5, 3, Mips());
    const auto with = [&](std::size_t at, std::string_view replacement) {
        return std::string(bytes).replace(at, replacement.size(), replacement);
    };
    ASSERT_EQ(bytes[41], 2) << "the first mip ends in one pixel copied";
    const std::string damaged[] = {
        "",
        "HLVL",
        "\x89PNG\r\n\x1a\n" + bytes.substr(8),
        bytes.substr(0, bytes.size() - 1),
        bytes + '\0',
        with(4, std::string("\0\0\0\0", 4)),    // no width
        with(4, std::string("\0\x40\0\0", 4)),  // wider than any texture
        with(12, "\x02"),                       // neither one mip nor all of them
        with(13, "\x03"),                       // three channels
        with(14, "\x21"),                       // a run of 16 in a mip of 15
        with(41, "\x05"),                       // its last pixel, one of a run of 2
        with(14, std::string("\x01", 1)),       // a run of none
        with(14, "\xff\xff\xff\xff\xff\xff"),   // a count that never ends
    };
    for (const std::string& file : damaged) {
        EXPECT_THROW(MipFile::Decode(file), FormatError) << testing::PrintToString(file);
    }
}

class MipAssetTest : public RuntimeTest {};

TEST_F(MipAssetTest, ADamagedAssetIsReportedWithItsFileAndLeftClear) {
    const std::string bytes = MipFile::Encode(5, 3, Mips());
    host.assets["Broken.mips"] = bytes.substr(0, bytes.size() - 4);
    host.assets["Unreadable.mips"] = "HLVL";

    const Asset<Texture> broken = Resources::Load<Texture>("Broken");
    EXPECT_EQ(broken->Width(), 5);
    try {
        broken->Pixels();
        ADD_FAILURE() << "a damaged picture was decoded";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "Broken.mips: the mips end too soon");
    }
    EXPECT_EQ(broken->Pixels(), Texture(5, 3).Pixels());
    EXPECT_TRUE(broken->Mipmaps().empty());

    EXPECT_THROW(Resources::Load<Texture>("Unreadable"), DataError);
}

}  // namespace
}  // namespace hearthline
