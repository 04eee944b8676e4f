/*
 * Encodes textures to PNG text and decodes them again, and checks that damaged, misleading or
 * oversized pictures and blocks reaching outside the texture end in an exception.
 */
#include "platform/render/Texture.h"

#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace hearthline {
namespace {

TEST(TextureTest, PixelsSurviveAPngInTheirPlaces) {
    Texture texture(5, 3);
    texture.FillBlock(1, 0, 2, 2, {1, 0, 0.2F, 0.6F});

    const Texture decoded = Texture::DecodePng(texture.EncodePng());

    EXPECT_EQ(decoded.Width(), 5);
    EXPECT_EQ(decoded.Pixels(), texture.Pixels());
    // Index 1 is x 1 of row 0, the block's first corner. Channels become bytes by 255: 0.2 gives
    // 51 and 0.6 gives 153.
    EXPECT_EQ(decoded.Pixels()[1], (Pixel{255, 0, 51, 153}));
    EXPECT_EQ(decoded.GetPixel(1, 2), kClear);
}

TEST(TextureTest, AnEmptyFirstDataChunkIsSkipped) {
    // Eight bytes of signature and 25 of header chunk: length 4, type 4, data 13, checksum 4.
    constexpr std::size_t kEndOfHeader = 33;
    const Texture texture(2, 2);
    std::string png = texture.EncodePng();
    // The explicit length of 12 keeps the leading zero bytes, at which a plain literal would end.
    png.insert(kEndOfHeader, std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12));

    EXPECT_EQ(Texture::DecodePng(png).Pixels(), texture.Pixels());
}

TEST(TextureTest, ABlockPartlyOutsideIsRefusedWhole) {
    Texture texture(4, 4);

    // Columns 3 and 4 are asked for, and the last column is 3.
    EXPECT_THROW(texture.FillBlock(3, 0, 2, 1, kWhite), ArgumentOutOfRangeError);
    EXPECT_THROW(texture.FillBlock(0, -1, 1, 2, kWhite), ArgumentOutOfRangeError);
    EXPECT_EQ(texture.Pixels(), Texture(4, 4).Pixels());
}

TEST(TextureTest, DamagedAndOversizedPicturesAreRefused) {
    const std::string png = Texture(512, 512).EncodePng();

    // A header that claims 1 by 1 pixels over data that unpacks to a megabyte.
    std::string bomb = png;
    // Width and height are four bytes each, after the signature and the header chunk's length and
    // type.
    bomb.replace(16, 8, std::string("\0\0\0\1\0\0\0\1", 8));

    // The limit is one row short of the picture's 512 * 512 pixels.
    EXPECT_THROW(Texture::DecodePng(png, 512 * 511), FormatError);
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2), bomb}) {
        EXPECT_THROW(Texture::DecodePng(bytes), FormatError) << bytes.size();
    }
}

}  // namespace
}  // namespace hearthline
