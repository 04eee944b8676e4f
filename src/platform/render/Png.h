#pragma once

#include "platform/render/Texture.h"

/// The PNG format, for pixels that run row by row from the bottom. Bad bytes throw `FormatError`.
namespace hearthline::Png {

struct Size {
    int width = 0;
    int height = 0;
};

/// Reads the header alone.
Size Measure(std::string_view bytes);
/// Never takes much more memory than a picture of the measured size needs.
std::vector<Pixel> Decode(std::string_view bytes);
std::string Encode(Size size, const std::vector<Pixel>& pixels);

}  // namespace hearthline::Png
