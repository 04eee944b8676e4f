#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Builders.h"
#include "Sheet.h"
#include "platform/render/MipFile.h"

namespace hearthline {
namespace {

/// A driver blends with weights of 8 bits.
constexpr double kWeightSteps = 256;

/// Where a pixel's centre falls on the mip above: the pixels on either side, and the weight of the second.
struct Tap {
    int before = 0;
    int after = 0;
    double share = 0;
};

Tap TapFor(int place, int side, int sideAbove) {
    const double centre = (place + 0.5) * sideAbove / side - 0.5;
    const double before = std::floor(centre);
    const int first = static_cast<int>(before);
    return {std::clamp(first, 0, sideAbove - 1), std::clamp(first + 1, 0, sideAbove - 1),
            std::round((centre - before) * kWeightSteps) / kWeightSteps};
}

/// Rounded as a channel of 8 bits is.
double Mix(double from, double to, double share) {
    return std::round(from + (to - from) * share);
}

/// A graphics driver makes a mip by a filtered copy of the one above, so each pixel blends the four nearest its
/// centre, a row at a time; for an even side that is their average. Made so, the mips look as the driver's own.
std::vector<Pixel> Shrink(const std::vector<Pixel>& above, MipFile::Size aboveSize, MipFile::Size size) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.width) * size.height);
    for (int y = 0; y < size.height; ++y) {
        const Tap row = TapFor(y, size.height, aboveSize.height);
        for (int x = 0; x < size.width; ++x) {
            const Tap column = TapFor(x, size.width, aboveSize.width);
            const auto at = [&](int tapX, int tapY) -> const Pixel& { return above[tapY * aboveSize.width + tapX]; };
            const auto blend = [&](std::uint8_t Pixel::*channel) {
                const double lower =
                    Mix(at(column.before, row.before).*channel, at(column.after, row.before).*channel, column.share);
                const double upper =
                    Mix(at(column.before, row.after).*channel, at(column.after, row.after).*channel, column.share);
                return static_cast<std::uint8_t>(Mix(lower, upper, row.share));
            };
            pixels[y * size.width + x] = {blend(&Pixel::r), blend(&Pixel::g), blend(&Pixel::b), blend(&Pixel::a)};
        }
    }
    return pixels;
}

/// The game's pixels run from the bottom row, in four channels; one channel is grey and solid.
std::vector<Pixel> ToPixels(const Picture& picture) {
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* bytes = picture.At(x, y);
            pixels.push_back(picture.channels == 1 ? Pixel{bytes[0], bytes[0], bytes[0], UINT8_MAX}
                                                   : Pixel{bytes[0], bytes[1], bytes[2], bytes[3]});
        }
    }
    return pixels;
}

}  // namespace

void Picture::WriteMips(const std::string& path, bool withMipmaps) const {
    std::vector<std::vector<Pixel>> mips{ToPixels(*this)};
    const int count = withMipmaps ? MipFile::FullChain(width, height) : 1;
    for (int mip = 1; mip < count; ++mip) {
        mips.push_back(
            Shrink(mips.back(), MipFile::MipSize(width, height, mip - 1), MipFile::MipSize(width, height, mip)));
    }
    WriteFile(path, MipFile::Encode(width, height, mips));
}

void BuildMips(const std::string& png, const std::string& output) {
    Picture::Read(png).WriteMips(output + ".mips", true);
}

}  // namespace hearthline
