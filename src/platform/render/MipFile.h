#pragma once

#include "platform/render/Texture.h"

/// The game's own picture format, for pictures made at build time: the picture and, when it is to be drawn smaller,
/// the copies of it that a texture shrinks through, each half the one before and down to one pixel. They are stored
/// as runs of equal pixels, which unpack at the speed of memory, and a picture that is grey and solid in one channel.
/// Rows run from the bottom. Bad bytes throw `FormatError`.
namespace hearthline::MipFile {

struct Header {
    int width = 0;
    int height = 0;
    /// 1, or every mip down to one pixel.
    int mips = 0;
    /// 4, or 1 for a picture that is grey and solid.
    int channels = 0;
};

/// Each mip's size follows from the picture's, as in OpenGL.
struct Size {
    int width = 0;
    int height = 0;
};

Size MipSize(int width, int height, int mip);
/// How many mips halve the picture down to one pixel, the picture itself among them.
int FullChain(int width, int height);

/// Reads the header alone.
Header Measure(std::string_view bytes);
/// Every mip, the picture first. Never takes more memory than the measured mips need.
std::vector<std::vector<Pixel>> Decode(std::string_view bytes);
/// Throws `ArgumentError` for mips whose count or sizes do not follow from the first's size.
std::string Encode(int width, int height, const std::vector<std::vector<Pixel>>& mips);

}  // namespace hearthline::MipFile
