#pragma once

#include "platform/core/Color.h"
#include "platform/render/Revision.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hearthline {

/// A colour with 8 bits to each channel and straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

enum class TextureFilter { Smooth, Point };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Smooth;
    bool mipmaps = false;
    bool repeat = false;
};

/// A picture in memory. Pixel (0, 0) and texture coordinate (0, 0) are at its bottom left.
class Texture {
public:
    static constexpr int kLongestSide = 8192;
    static constexpr std::size_t kMostPixels = std::size_t{4096} * 4096;

    /// A clear picture; throws `ArgumentOutOfRangeError` for a size beyond the limits.
    Texture(int width, int height, TextureOptions options = {});

    /// Throws `FormatError` unless the bytes are a whole PNG of at most that many pixels.
    static Texture DecodePng(std::string_view bytes, std::size_t mostPixels = kMostPixels);
    std::string EncodePng() const;

    /// Reads "<path>.mips", or else "<path>.png", with mipmaps. Its pixels are decoded on a thread of their own from
    /// now, where there are threads, or else when they are first needed; a damaged file throws then.
    static std::shared_ptr<Texture> LoadAsset(const std::string& path);
    /// A clear pixel, while the picture is on its way.
    static std::shared_ptr<Texture> StandIn(const std::string& path);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const TextureOptions& Options() const { return _options; }
    /// Whether its pixels are still being decoded on a thread of their own, which asking for them would wait for.
    bool IsDecoding() const;
    void SetOptions(TextureOptions options);

    /// Row by row from the bottom.
    const std::vector<Pixel>& Pixels() const;
    /// The same for writing; what is written before the next frame is drawn shows in it. The stored mipmaps go.
    std::span<Pixel> EditPixels();
    /// The smaller copies that were loaded with the picture, each half the one before and down to one pixel, in
    /// the order of `Pixels`; empty when the graphics driver is to make them.
    const std::vector<std::vector<Pixel>>& Mipmaps() const;

    // These throw `ArgumentOutOfRangeError`, and change nothing, for a place outside the picture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color) { FillBlock(x, y, 1, 1, color); }
    void FillBlock(int x, int y, int width, int height, Color color);
    void Fill(Color color) { FillBlock(0, 0, _width, _height, color); }

    const Revision& GetRevision() const { return _revision; }

    /// Free for whoever makes the texture to use.
    std::string name;

private:
    enum class Packing { None, Png, Mips };
    struct Decoding;

    void CheckBlock(int x, int y, int width, int height) const;
    void Unpack() const;

    int _width;
    int _height;
    TextureOptions _options;
    Revision _revision;
    mutable Packing _packing = Packing::None;
    /// Shared by the copies made before the pixels were needed.
    mutable std::shared_ptr<Decoding> _decoding;
    mutable std::vector<Pixel> _pixels;
    mutable std::vector<std::vector<Pixel>> _mipmaps;
};

}  // namespace hearthline
