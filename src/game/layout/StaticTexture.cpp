/*
 * Converts textures to and from PNG data in Base64, and keeps three small built-in textures once
 * they are made. `Regroup` does the bit work for both directions: decoding turns 6-bit digits into
 * bytes, and encoding turns bytes into 6-bit digits. The circle and ring go through the same
 * decoder as a caller's own text, while the square is filled directly. `GetImageSize` works on raw
 * PNG bytes and reads the header without decoding the picture.
 */
#include "game/layout/StaticTexture.h"

#include "platform/core/Errors.h"
#include "platform/core/Static.h"
#include "platform/render/Texture.h"

namespace hearthline::StaticTexture {
namespace {

// Both are 128 pixels a side.
constexpr std::string_view circle =
    "iVBORw0KGgoAAAANSUhEUgAAAIAAAACAAQMAAAD58POIAAAABlBMVEX///////9VfPVsAAAAAXRSTlMAQObYZgAAAQlJREFUeNrllkEOgyAQRSUu"
    "XHIEj8LR5GgexSOwdEGc1lAy8/02GNN209nxEpgPgf/pujclguMgku24l2fNBow7WA2YdrAdZtg5voBke+yVjYhSdewqiC8wVLDgmrpqqCBbWVaa"
    "CLZxCiI2qW28gqR7L7Vi19p3UrCdAxEU4iyIen56ioMFyxnwFiQUWqQSCBZkFFqkEhA5aD8ChyAy6BHMF8CAYGHgEaQLYESw3gEBQf4OmBBs/w5+"
    "c+qfuB83rmX7rt94QO1X2X7ZF9yBDKXtQWRbbacjcyT7JIO94Mlk42T0FAUUFhQnFDgcSRRaFGsUfBSNFJ4crxTAFNEU4hzz9BGgrwJ/JrQetE8L"
    "6ctuwmUAAAAASUVORK5CYII=";
constexpr std::string_view ring =
    "iVBORw0KGgoAAAANSUhEUgAAAIAAAACAAQMAAAD58POIAAAABlBMVEX///////9VfPVsAAAAAXRSTlMAQObYZgAAAW1JREFUeNrdlj2ShCAQRnvK"
    "gNAjcBSOhkfzKB7B0MAaFuSvmeeWyWyyVs0UPpRuoPk+RX65QhjvXQinvp9CvFYFbAKHAj6B98cb+p05g13HSNepkgjLK/RUYnsTMZEWYHLfhcuY"
    "R05mb2OuOfjZ0ipj19Rqjws1yF7HWkqQTYZG7WiP2pZhWQHX5lBavq2MzXF9m/acQZtCDJPHXvvKLe1fep9RW3S9bdRq+wRmtWUuBbRqg6627asv"
    "81Efq+CsA9XMUgCvdn1KQJfBlHLqiaZU80+luhBMbw1iBIKh+twqZgSbGF18Yrc8nw72G7BrEO/sCI4bsGlgboAbwZmS1QfnO8CP4C1+0eD138Hn"
    "9P9kkbGVz7v/XEEouuc6RWmj+HE8nk/U86nEQeZRhxhALiAokByIEmQLwgbpgzhCPiGwlGCINGQcQg8rgFnATmA4tCSYFmwNxgdrhHnSXmHAsGiY"
    "OG0eHwL4VODHRL9+AL8dc8hRxyKJAAAAAElFTkSuQmCC";

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned kByteBits = 8;
constexpr unsigned kDigitBits = 6;

Static<Asset<Texture>> circleTexture;
Static<Asset<Texture>> ringTexture;
Static<Asset<Texture>> squareTexture;

/// Cuts a row of numbers of one width in bits into numbers of another; bits left over are dropped.
std::string Regroup(std::string_view numbers, unsigned fromBits, unsigned toBits) {
    std::string regrouped;
    unsigned held = 0;
    unsigned heldBits = 0;
    for (const char number : numbers) {
        // The cast keeps bytes of 128 and above from being sign-extended over the bits already
        // held. Bits that were already used shift upwards and are masked off below.
        held = held << fromBits | static_cast<unsigned char>(number);
        for (heldBits += fromBits; heldBits >= toBits; heldBits -= toBits) {
            // Takes the oldest unread bits first. Going from 8 bits to 6, the bytes 77 and 97 give
            // 77 >> 2 = 19, then the last 2 bits of 77 joined with the first 4 of 97, which is 22;
            // 4 bits wait for the next byte.
            regrouped += static_cast<char>(held >> (heldBits - toBits) & ((1U << toBits) - 1));
        }
    }
    return regrouped;
}

std::string DecodeBase64(std::string_view text) {
    std::string digits;
    // Reading stops at the first `=`; without one, `find` returns `npos` and `substr` takes the
    // whole text.
    for (const char letter : text.substr(0, text.find('='))) {
        const std::size_t digit = kAlphabet.find(letter);
        // Spaces and line breaks are not in the alphabet either, so wrapped text is rejected.
        if (digit == std::string_view::npos) throw FormatError("The text is not Base64");
        digits += static_cast<char>(digit);
    }
    // Padded text leaves a remainder that `Regroup` drops: two digits hold 12 bits, which make one
    // byte and 4 spare bits.
    return Regroup(digits, kDigitBits, kByteBits);
}

std::string EncodeBase64(const std::string& bytes) {
    // Rounds the length up to a multiple of 3, since 3 bytes fill exactly 4 digits: 3 bytes need
    // no padding, 4 need 2 and 5 need 1.
    const std::size_t padding = (3 - bytes.size() % 3) % 3;
    std::string text = Regroup(bytes + std::string(padding, '\0'), kByteBits, kDigitBits);
    for (char& digit : text) digit = kAlphabet[digit];
    // The last digits came only from the added zero bytes, so `=` replaces them: the single byte
    // 77 first becomes `TQAA`, then `TQ==`.
    return text.replace(text.size() - padding, padding, padding, '=');
}

}  // namespace

Asset<Texture> CircleTexture() {
    if (!circleTexture) circleTexture = Base64ToTexture2D(circle);
    return circleTexture;
}

Asset<Texture> RingTexture() {
    if (!ringTexture) ringTexture = Base64ToTexture2D(ring);
    return ringTexture;
}

Asset<Texture> SquareTexture() {
    if (!squareTexture) {
        // One white pixel looks the same stretched to any size, so no encoded picture is needed.
        squareTexture = Asset<Texture>::Make(1, 1);
        squareTexture->Fill(kWhite);
    }
    return squareTexture;
}

Asset<Texture> Base64ToTexture2D(std::string_view encodedData) {
    // Every call decodes again and makes a new texture, so callers that need it repeatedly should
    // keep the result, as the functions above do.
    auto texture = Asset<Texture>::Make(Texture::DecodePng(DecodeBase64(encodedData)));
    texture->SetOptions({.filter = TextureFilter::Point});
    return texture;
}

std::string Texture2DToBase64(const Texture& texture) {
    return EncodeBase64(texture.EncodePng());
}

IntVec2 GetImageSize(std::string_view imageData) {
    // PNG stores the width in bytes 16 to 19 and the height in bytes 20 to 23, high byte first.
    // These offsets point at the lower two bytes of each, which is why larger sizes do not fit.
    constexpr int kWidthOffset = 18;
    constexpr int kHeightOffset = 22;
    return {ReadInt(imageData, kWidthOffset), ReadInt(imageData, kHeightOffset)};
}

int ReadInt(std::string_view imageData, int offset) {
    // The unsigned cast keeps a byte such as 200 from turning negative, and the wide index lets
    // `offset + 1LL` go past the `int` range without overflow.
    const auto byte = [&](long long at) { return static_cast<unsigned char>(At(imageData, at)); };
    // The bytes 1 and 44 give 1 * 256 + 44 = 300.
    return byte(offset) << kByteBits | byte(offset + 1LL);
}

}  // namespace hearthline::StaticTexture
