/*
 * Packs and unpacks pictures as runs of pixels behind a 14-byte header. Encode checks the sizes of
 * the mips, picks one or four channels for the whole file and then writes each mip's runs. Decode
 * goes the other way: Measure checks the header first, MipSize gives each mip's size from the
 * picture's, and one Reader walks through the runs of all mips in turn. Runs never cross from one
 * mip to the next. The writing and the reading half must agree on the layout, so a change to one
 * needs the same change to the other.
 */
#include "platform/render/MipFile.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <cstring>

namespace hearthline::MipFile {
namespace {

// The header is the magic, the width and the height as 32-bit numbers from the lowest byte, the count of mips and
// the bytes of a pixel; the mips follow it, the largest first.
constexpr std::string_view kMagic = "HLVL";
// Four bytes of magic, four of width and four of height come first: 4 + 4 + 4 = 12.
constexpr std::size_t kMipsAt = 12;
constexpr std::size_t kChannelsAt = 13;
constexpr std::size_t kHeaderBytes = 14;
constexpr std::size_t kPixelBytes = sizeof(Pixel);
/// A grey and solid picture, such as a distance field, stores one channel.
constexpr std::size_t kGreyBytes = 1;
/// Shorter runs cost more bytes than they save.
constexpr std::size_t kShortestRun = 3;
// A count is stored in digits of seven bits, the lowest first; the top bit of a byte tells that
// another digit follows.
constexpr unsigned kDigitBits = 7;
constexpr unsigned kLastDigit = 0x7F;
constexpr unsigned kMore = 0x80;
/// A count of pixels never needs more digits than this.
constexpr int kMostDigits = 5;

// AppendPixels and Copy move whole pixels as they lie in memory, so the size of `Pixel` is part of
// the format.
static_assert(kPixelBytes == 4, "pixels are stored as four bytes");

// Put together byte by byte, so neither the machine's byte order nor the alignment of `bytes`
// matters: 44, 1, 0, 0 reads as 44 + 256 = 300.
std::uint32_t ReadNumber(const unsigned char* bytes) {
    return bytes[0] | (std::uint32_t{bytes[1]} << 8U) | (std::uint32_t{bytes[2]} << 16U) |
           (std::uint32_t{bytes[3]} << 24U);
}

void AppendNumber(std::string& bytes, std::uint32_t number) {
    for (unsigned shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((number >> shift) & 0xFFU));
}

void AppendDigits(std::string& bytes, std::size_t number) {
    // 300 becomes the bytes 172 and 2: its low seven bits are 44, stored as 44 + 128 because more
    // follows, and 300 >> 7 is 2.
    for (; number > kLastDigit; number >>= kDigitBits)
        bytes.push_back(static_cast<char>((number & kLastDigit) | kMore));
    bytes.push_back(static_cast<char>(number));
}

// A single coloured or see-through pixel in any mip makes the whole file four-channelled, as the
// header has one channel count for all mips.
bool IsGrey(const std::vector<std::vector<Pixel>>& mips) {
    return std::all_of(mips.begin(), mips.end(), [](const std::vector<Pixel>& mip) {
        return std::all_of(mip.begin(), mip.end(), [](const Pixel& pixel) {
            return pixel.r == pixel.g && pixel.r == pixel.b && pixel.a == UINT8_MAX;
        });
    });
}

void AppendPixels(std::string& bytes, const Pixel* pixels, std::size_t count, std::size_t pixelBytes) {
    if (pixelBytes == kPixelBytes) {
        bytes.append(reinterpret_cast<const char*>(pixels), count * kPixelBytes);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(pixels[i].r));
}

/// Runs of equal pixels are one pixel and a count; what lies between them is copied as it is. A count's lowest bit
/// tells which.
void AppendMip(std::string& bytes, const std::vector<Pixel>& pixels, std::size_t pixelBytes) {
    // Pixels before this index are already written; those from here to `start` wait to be copied
    // as they are. For A A A A B C the output is 9 and A, as 4 << 1 | 1 = 9, then 4, B and C, as 2
    // << 1 = 4.
    std::size_t copied = 0;
    const auto flush = [&](std::size_t end) {
        // Nothing waits between two adjoining runs, and a count of 0 must not be written, since
        // ReadMip refuses it.
        if (end == copied) return;
        AppendDigits(bytes, (end - copied) << 1U);
        AppendPixels(bytes, &pixels[copied], end - copied, pixelBytes);
    };
    for (std::size_t start = 0; start < pixels.size();) {
        const auto end =
            static_cast<std::size_t>(std::find_if(pixels.begin() + static_cast<std::ptrdiff_t>(start), pixels.end(),
                                                  [&](const Pixel& pixel) { return !(pixel == pixels[start]); }) -
                                     pixels.begin());
        if (end - start >= kShortestRun) {
            // The waiting pixels stand before the run in the picture, so they must go out before
            // it.
            flush(start);
            AppendDigits(bytes, ((end - start) << 1U) | 1U);
            AppendPixels(bytes, &pixels[start], 1, pixelBytes);
            copied = end;
        }
        // A run that is too short leaves `copied` where it was, so its pixels join those that
        // wait.
        start = end;
    }
    flush(pixels.size());
}

/// Reads the mips' runs, checking every count against what is left of the mip and of the bytes.
class Reader {
public:
    Reader(std::string_view bytes, std::size_t pixelBytes) : _bytes(bytes), _pixelBytes(pixelBytes) {}

    void ReadMip(std::vector<Pixel>& pixels) {
        for (std::size_t filled = 0; filled < pixels.size();) {
            const std::size_t token = ReadDigits();
            const std::size_t count = token >> 1U;
            // A count of 0 would let the loop go round without filling anything, and a larger one
            // than the room left would write past the mip.
            if (count == 0 || count > pixels.size() - filled) throw FormatError("a run passes the end of its mip");
            if ((token & 1U) != 0) {
                Pixel pixel;
                // A repeated pixel is stored once, whatever its count, so only one is taken from
                // the bytes.
                Copy(&pixel, 1);
                std::fill_n(&pixels[filled], count, pixel);
            } else {
                Copy(&pixels[filled], count);
            }
            filled += count;
        }
    }

    bool AtEnd() const { return _next == _bytes.size(); }

private:
    std::size_t ReadDigits() {
        std::size_t number = 0;
        for (int digit = 0; digit < kMostDigits; ++digit) {
            if (AtEnd()) throw FormatError("the mips end too soon");
            const auto byte = static_cast<unsigned char>(_bytes[_next++]);
            // The first digit lands at bit 0, the second at bit 7: 172 and 2 give 44 + (2 << 7) =
            // 300.
            number |= std::size_t{byte & kLastDigit} << (kDigitBits * static_cast<unsigned>(digit));
            if ((byte & kMore) == 0) return number;
        }
        throw FormatError("a count is too long");
    }

    void Copy(Pixel* target, std::size_t count) {
        // Dividing the bytes left, instead of multiplying the count, keeps a huge count from
        // overflowing. `_next` never passes the end, so the subtraction cannot wrap.
        if (count > (_bytes.size() - _next) / _pixelBytes) throw FormatError("the mips end too soon");
        const char* source = _bytes.data() + _next;
        _next += count * _pixelBytes;
        if (_pixelBytes == kPixelBytes) {
            std::memcpy(target, source, count * kPixelBytes);
            return;
        }
        std::transform(source, source + count, target, [](char grey) {
            const auto value = static_cast<std::uint8_t>(grey);
            return Pixel{value, value, value, UINT8_MAX};
        });
    }

    std::string_view _bytes;
    std::size_t _pixelBytes;
    // Reading starts behind the header, so Measure must have accepted the bytes before a Reader is
    // made.
    std::size_t _next = kHeaderBytes;
};

std::size_t PixelCount(Size size) {
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

}  // namespace

Size MipSize(int width, int height, int mip) {
    // The shorter side reaches 1 first and stays there: a picture of 5 by 3 gives 2 by 1 and then
    // 1 by 1.
    return {std::max(width >> mip, 1), std::max(height >> mip, 1)};
}

int FullChain(int width, int height) {
    int mips = 1;
    // Only the longer side counts: 300 goes through 150, 75, 37, 18, 9, 4 and 2 to 1, which makes
    // nine mips.
    for (int side = std::max(width, height); side > 1; side >>= 1) ++mips;
    return mips;
}

Header Measure(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || !bytes.starts_with(kMagic)) throw FormatError("not a file of mips");

    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::uint32_t width = ReadNumber(start + kMagic.size());
    const std::uint32_t height = ReadNumber(start + kMagic.size() + 4);
    // Checked while the numbers are still unsigned, before they are cast to int for the header.
    if (std::min(width, height) == 0 || std::max(width, height) > Texture::kLongestSide) {
        throw FormatError("the size of the picture is out of range");
    }

    Header header{static_cast<int>(width), static_cast<int>(height), start[kMipsAt], start[kChannelsAt]};
    // Decode makes one buffer per mip from this count, so it may only be 1 or exactly what the
    // size asks for.
    if (header.mips != 1 && header.mips != FullChain(header.width, header.height)) {
        throw FormatError("the count of mips does not match the size of the picture");
    }
    if (header.channels != kGreyBytes && header.channels != kPixelBytes) {
        throw FormatError("a pixel has neither one channel nor four");
    }
    return header;
}

std::vector<std::vector<Pixel>> Decode(std::string_view bytes) {
    const Header header = Measure(bytes);
    Reader reader(bytes, header.channels);
    std::vector<std::vector<Pixel>> mips;
    for (int mip = 0; mip < header.mips; ++mip) {
        // The buffer gets its full size before the runs are read, because ReadMip takes the number
        // of pixels to fill from it.
        mips.emplace_back(PixelCount(MipSize(header.width, header.height, mip)));
        reader.ReadMip(mips.back());
    }
    if (!reader.AtEnd()) throw FormatError("bytes follow the last mip");
    return mips;
}

std::string Encode(int width, int height, const std::vector<std::vector<Pixel>>& mips) {
    if (std::min(width, height) <= 0 || std::max(width, height) > Texture::kLongestSide) {
        throw ArgumentError("width, height: the picture's size is out of range");
    }
    const auto count = static_cast<int>(mips.size());
    // An empty list has a count of 0, which fails both tests, as FullChain is at least 1.
    if (count != 1 && count != FullChain(width, height)) throw ArgumentError("mips: there are none or too few");
    for (int mip = 0; mip < count; ++mip) {
        if (mips[mip].size() != PixelCount(MipSize(width, height, mip))) {
            throw ArgumentError("mips: a mip's size does not follow from the picture's");
        }
    }

    std::string bytes(kMagic);
    AppendNumber(bytes, static_cast<std::uint32_t>(width));
    AppendNumber(bytes, static_cast<std::uint32_t>(height));
    // Chosen once, before the header is finished, because the header's last byte and the runs of
    // every mip depend on it.
    const std::size_t pixelBytes = IsGrey(mips) ? kGreyBytes : kPixelBytes;
    bytes.push_back(static_cast<char>(count));
    bytes.push_back(static_cast<char>(pixelBytes));
    for (const auto& mip : mips) AppendMip(bytes, mip, pixelBytes);
    return bytes;
}

}  // namespace hearthline::MipFile
