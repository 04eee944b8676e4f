/*
 * Wraps the stb libraries to read and write PNG pictures from and to memory. Measure reads the
 * size from the header; Decode starts with it, derives a limit for the library's memory blocks
 * from that size, and only then unpacks. Both directions pass through Flipped, since PNG rows run
 * from the top and the program's from the bottom. The macros before the includes route the
 * reader's memory calls to the helpers above them, so they must stay ahead of the includes.
 */
#include "platform/render/Png.h"

#include "platform/core/Errors.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

/// A small file can unpack to gigabytes, whatever its header says, so the decoder's blocks are capped; pictures
/// are decoded on several threads at once.
thread_local std::size_t largestBlock = 0;

// Null tells the library that memory ran out, so it gives up and Decode throws. With a null
// `block` this allocates anew. The limit holds for each block, not for their sum.
void* Reallocate(void* block, std::size_t size) {
    return size <= largestBlock ? std::realloc(block, size) : nullptr;
}

/// The decoder copies an empty data chunk to a buffer that it has not made yet, which memcpy does not allow.
void CopyIfAny(void* target, const void* source, std::size_t size) {
    if (size > 0) std::memcpy(target, source, size);
}

}  // namespace

#define STBI_MALLOC(size) Reallocate(nullptr, size)
#define STBI_REALLOC(block, size) Reallocate(block, size)
#define STBI_FREE(block) std::free(block)
#define STBI_ASSERT(condition)
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
// Renames the calls within the reader alone. <cstring> is included above, so the declaration of
// the real memcpy keeps its name.
#define memcpy CopyIfAny
#include <stb/stb_image.h>
#undef memcpy
#include <stb/stb_image_write.h>

namespace hearthline::Png {
namespace {

constexpr int kChannels = 4;

const stbi_uc* Start(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// The library takes an int, so a longer input is cut at its largest value instead of wrapping to a
// negative length.
int Length(std::string_view bytes) {
    return static_cast<int>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
}

std::vector<Pixel> Flipped(const void* rows, Size size) {
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    std::vector<Pixel> pixels(width * height);
    for (std::size_t row = 0; row < height; ++row) {
        // With a height of 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0. Flipping
        // twice restores the picture, so one function serves reading and writing.
        std::copy_n(static_cast<const Pixel*>(rows) + row * width, width, &pixels[(height - 1 - row) * width]);
    }
    return pixels;
}

}  // namespace

Size Measure(std::string_view bytes) {
    Size size;
    if (stbi_info_from_memory(Start(bytes), Length(bytes), &size.width, &size.height, nullptr) == 0) {
        throw FormatError("not a PNG picture");
    }
    return size;
}

std::vector<Pixel> Decode(std::string_view bytes) {
    // Room for 16 bits a channel, in buffers that grow by doubling.
    constexpr std::size_t kBytesPerPixel = 20;
    constexpr std::size_t kSpareBytes = 1U << 16U;

    Size size = Measure(bytes);
    // Must be set before the load, on the same thread. For 100 by 50 pixels in a file of 1000
    // bytes it is 100000 + 2000 + 65536 = 167536 bytes.
    largestBlock = static_cast<std::size_t>(size.width) * size.height * kBytesPerPixel + bytes.size() * 2 + kSpareBytes;
    // The pointer frees the library's rows even if the copy in Flipped throws. Asking for four
    // channels makes the rows match `Pixel` whatever the file holds.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(Start(bytes), Length(bytes), &size.width, &size.height, nullptr, kChannels),
        stbi_image_free);
    if (!rows) throw FormatError("a damaged PNG picture");
    return Flipped(rows.get(), size);
}

std::string Encode(Size size, const std::vector<Pixel>& pixels) {
    std::string bytes;
    const auto append = [](void* text, void* data, int length) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), static_cast<std::size_t>(length));
    };
    // The flipped copy is a temporary that lives until the call has returned. The last argument,
    // 0, means that the rows lie without gaps.
    if (stbi_write_png_to_func(append, &bytes, size.width, size.height, kChannels, Flipped(pixels.data(), size).data(),
                               0) == 0) {
        throw Error("the picture could not be encoded");
    }
    return bytes;
}

}  // namespace hearthline::Png
