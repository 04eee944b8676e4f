#include "platform/render/Texture.h"

#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/render/Png.h"
#include "platform/scene/Resources.h"

#include <fmt/core.h>

#include <algorithm>

namespace hearthline {
namespace {

constexpr float kFullChannel = 255;

std::uint8_t ToChannel(float share) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(share) * kFullChannel));
}

bool Fits(int width, int height, std::size_t mostPixels) {
    return std::min(width, height) > 0 && std::max(width, height) <= Texture::kLongestSide &&
           static_cast<std::size_t>(width) * height <= std::min(mostPixels, Texture::kMostPixels);
}

Texture SizedLike(std::string_view png, std::size_t mostPixels) {
    const Png::Size size = Png::Measure(png);
    if (!Fits(size.width, size.height, mostPixels)) {
        throw FormatError(fmt::format("a picture of {} by {} pixels is too large", size.width, size.height));
    }
    return {size.width, size.height};
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a)};
}

Color Pixel::ToColor() const {
    return {r / kFullChannel, g / kFullChannel, b / kFullChannel, a / kFullChannel};
}

Texture::Texture(int width, int height, TextureOptions options) : _width(width), _height(height), _options(options) {
    if (!Fits(width, height, kMostPixels)) throw ArgumentOutOfRangeError("size");
}

Texture Texture::DecodePng(std::string_view bytes, std::size_t mostPixels) {
    Texture texture = SizedLike(bytes, mostPixels);
    texture._pixels = Png::Decode(bytes);
    return texture;
}

std::string Texture::EncodePng() const {
    return Png::Encode({_width, _height}, Pixels());
}

std::shared_ptr<Texture> Texture::LoadAsset(const std::string& path) {
    std::optional<std::string> bytes = Resources::ReadFile(path + ".png");
    if (!bytes) return nullptr;

    try {
        auto texture = std::make_shared<Texture>(SizedLike(*bytes, kMostPixels));
        texture->name = path;
        texture->_options = {.mipmaps = true};
        texture->_undecoded = std::move(*bytes);
        return texture;
    } catch (const FormatError& error) {
        throw DataError(fmt::format("{}.png: {}", path, error.what()));
    }
}

void Texture::SetOptions(TextureOptions options) {
    _options = options;
    _revision.Advance();
}

const std::vector<Pixel>& Texture::Pixels() const {
    if (!_undecoded.empty()) _pixels = Png::Decode(std::exchange(_undecoded, {}));
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
    return _pixels;
}

std::span<Pixel> Texture::EditPixels() {
    const std::size_t count = Pixels().size();
    _revision.Advance();
    return {_pixels.data(), count};
}

Color Texture::GetPixel(int x, int y) const {
    CheckBlock(x, y, 1, 1);
    return Pixels()[y * _width + x].ToColor();
}

void Texture::FillBlock(int x, int y, int width, int height, Color color) {
    CheckBlock(x, y, width, height);
    const std::span<Pixel> pixels = EditPixels();
    for (int row = y; row < y + height; ++row)
        std::fill_n(pixels.begin() + (row * _width + x), width, Pixel::From(color));
}

void Texture::CheckBlock(int x, int y, int width, int height) const {
    if (std::min({x, y, width, height}) < 0 || width > _width - x || height > _height - y) {
        throw ArgumentOutOfRangeError("block", "the pixels lie outside the texture");
    }
}

}  // namespace hearthline
