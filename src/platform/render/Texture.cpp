/*
 * Holds a picture's pixels and puts off the costly work until they are asked for. LoadAsset reads
 * the file and checks its size, then leaves the decoding to a future that copies of the texture
 * share. Pixels, EditPixels and Mipmaps first call Unpack, which waits for that future once and
 * moves or copies the result into the texture. Changes advance the revision, by which an uploaded
 * copy can tell that it is stale.
 */
#include "platform/render/Texture.h"

#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/host/Host.h"
#include "platform/render/MipFile.h"
#include "platform/render/Png.h"
#include "platform/scene/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <future>

namespace hearthline {
namespace {

constexpr float kFullChannel = 255;

/// A picture is decoded on a thread of its own from the moment it loads where every frame is drawn; else, and in
/// the browser's build, which has no threads, when it is first drawn.
std::launch DecodingPolicy() {
#ifdef __EMSCRIPTEN__
    return std::launch::deferred;
#else
    return Host::Current().DrawsEveryFrame() ? std::launch::async : std::launch::deferred;
#endif
}

// Clamped first, so 1.5 gives 255 and not a wrapped number; 0.2 gives 51, which ToColor turns back
// into 51 / 255 = 0.2.
std::uint8_t ToChannel(float share) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(share) * kFullChannel));
}

bool Fits(int width, int height, std::size_t mostPixels) {
    return std::min(width, height) > 0 && std::max(width, height) <= Texture::kLongestSide &&
           static_cast<std::size_t>(width) * height <= std::min(mostPixels, Texture::kMostPixels);
}

Texture Sized(int width, int height, std::size_t mostPixels) {
    if (!Fits(width, height, mostPixels)) {
        throw FormatError(fmt::format("a picture of {} by {} pixels is too large", width, height));
    }
    return {width, height};
}

// Needs only the header, so a picture that is too large is refused before its pixels take up
// memory.
Texture SizedLike(std::string_view png, std::size_t mostPixels) {
    const Png::Size size = Png::Measure(png);
    return Sized(size.width, size.height, mostPixels);
}

}  // namespace

/// What a file decodes to: every mip, the picture first. A damaged file throws for each copy that asks.
struct Texture::Decoding {
    std::shared_future<std::vector<std::vector<Pixel>>> result;

    /// The last copy of the texture to ask takes the mips; no other can reach them then.
    std::vector<std::vector<Pixel>> Take(bool isLast) const {
        // A shared_future gives out const references only, so the cast is what allows the move.
        // Moving while another copy still had to ask would leave that copy with nothing.
        auto& mips = const_cast<std::vector<std::vector<Pixel>>&>(result.get());
        return isLast ? std::move(mips) : mips;
    }
};

Pixel Pixel::From(Color color) {
    return {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a)};
}

Color Pixel::ToColor() const {
    return {r / kFullChannel, g / kFullChannel, b / kFullChannel, a / kFullChannel};
}

// Only the size is recorded; the pixels are made when Pixels is first called.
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
    Packing packing = Packing::Mips;
    // The packed file wins if both exist; the PNG is looked for only when it is missing.
    std::optional<std::string> bytes = Resources::ReadFile(path + ".mips");
    if (!bytes) {
        packing = Packing::Png;
        bytes = Resources::ReadFile(path + ".png");
    }
    if (!bytes) return nullptr;

    try {
        std::shared_ptr<Texture> texture;
        if (packing == Packing::Png) {
            texture = std::make_shared<Texture>(SizedLike(*bytes, kMostPixels));
        } else {
            const MipFile::Header header = MipFile::Measure(*bytes);
            texture = std::make_shared<Texture>(Sized(header.width, header.height, kMostPixels));
        }
        texture->name = path;
        // Set directly, as nothing can have been uploaded yet that a new revision would have to
        // replace.
        texture->_options = {.mipmaps = true};
        texture->_packing = packing;
        texture->_decoding = std::make_shared<Decoding>();
        // The task owns the bytes, because it may run after this function has returned. Where it
        // has a thread, dropping the last copy of the texture waits for it to end, as futures from
        // std::async do.
        texture->_decoding->result = std::async(DecodingPolicy(), [packing, bytes = std::move(*bytes)] {
            return packing == Packing::Png ? std::vector<std::vector<Pixel>>{Png::Decode(bytes)}
                                           : MipFile::Decode(bytes);
        });
        return texture;
    } catch (const FormatError& error) {
        // Catches what is wrong with the header or the size. Damage further in shows when the task
        // runs, and Unpack reports it in the same form.
        throw DataError(fmt::format("{}{}: {}", path, packing == Packing::Png ? ".png" : ".mips", error.what()));
    }
}

std::shared_ptr<Texture> Texture::StandIn(const std::string& path) {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->name = path;
    return texture;
}

bool Texture::IsDecoding() const {
    // A deferred task answers `deferred`, not `timeout`, so a picture that nobody is working on
    // does not count as decoding.
    return _decoding && _decoding->result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

void Texture::SetOptions(TextureOptions options) {
    _options = options;
    _revision.Advance();
}

const std::vector<Pixel>& Texture::Pixels() const {
    Unpack();
    // Makes clear pixels for a new texture or one whose file failed to decode; otherwise the size
    // already fits and nothing changes.
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
    return _pixels;
}

std::span<Pixel> Texture::EditPixels() {
    // Must come before the mipmaps are cleared: unpacking fills them, and they would no longer
    // match the edited picture. The revision advances when the span is handed out, not when it is
    // written to, so take a new span for each round of edits.
    const std::size_t count = Pixels().size();
    _mipmaps.clear();
    _revision.Advance();
    return {_pixels.data(), count};
}

const std::vector<std::vector<Pixel>>& Texture::Mipmaps() const {
    Unpack();
    return _mipmaps;
}

Color Texture::GetPixel(int x, int y) const {
    CheckBlock(x, y, 1, 1);
    // Rows follow each other from the bottom: in a texture 4 wide, the pixel at x 1, y 2 has the
    // index 2 * 4 + 1 = 9.
    return Pixels()[y * _width + x].ToColor();
}

void Texture::FillBlock(int x, int y, int width, int height, Color color) {
    CheckBlock(x, y, width, height);
    const std::span<Pixel> pixels = EditPixels();
    for (int row = y; row < y + height; ++row)
        std::fill_n(pixels.begin() + (row * _width + x), width, Pixel::From(color));
}

/// A picture that cannot be decoded is left clear, so the error is raised once.
void Texture::Unpack() const {
    // Cleared before anything can throw, so later calls return at once.
    const Packing packing = std::exchange(_packing, Packing::None);
    if (packing == Packing::None) return;

    // Moved out, not copied, so that a use count of 1 means that no other copy of the texture
    // still needs the mips.
    const std::shared_ptr<Decoding> decoding = std::exchange(_decoding, nullptr);
    try {
        std::vector<std::vector<Pixel>> mips = decoding->Take(decoding.use_count() == 1);
        _pixels = std::move(mips.front());
        // The picture itself went to `_pixels`, so the list starts with the first smaller copy;
        // for a PNG it stays empty.
        _mipmaps.assign(std::make_move_iterator(mips.begin() + 1), std::make_move_iterator(mips.end()));
    } catch (const FormatError& error) {
        throw DataError(fmt::format("{}{}: {}", name, packing == Packing::Png ? ".png" : ".mips", error.what()));
    }
}

void Texture::CheckBlock(int x, int y, int width, int height) const {
    // Subtracting instead of adding x and width avoids an overflow. In a texture 8 wide, a block
    // at x 6 may be 2 wide at most; an empty block at x 8 passes.
    if (std::min({x, y, width, height}) < 0 || width > _width - x || height > _height - y) {
        throw ArgumentOutOfRangeError("block", "the pixels lie outside the texture");
    }
}

}  // namespace hearthline
