/*
 * Holds the pixels of a picture and packs many pictures into one, along with the file access that
 * the builders share. Packing reserves an aligned cell for each picture and its margin, lets
 * stb_rect_pack place the cells, cuts the sheet to the height in use and then copies the pixels
 * in. Failures to read, write or fit are thrown as runtime errors.
 */
#include "Sheet.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_rect_pack.h>

namespace hearthline {
namespace {

/// The tallest texture that every OpenGL ES 3 device takes.
constexpr int kMaxHeight = 2048;
/// Cells start on multiples of this, which keeps the first two reduced copies of the sheet crisp.
constexpr int kAlignment = 4;

// Rounds up to the next multiple: 13 becomes 16 / 4 * 4 = 16, and 16 stays 16.
int Aligned(int size) {
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

// `place` is the corner of the picture itself, inside its margin. Clamping the source repeats the
// edge pixels outwards; an empty picture has no edge to repeat and must return first.
void Stamp(Picture& sheet, const Picture& picture, Sheet::Place place, int margin) {
    if (picture.bytes.empty()) return;
    for (int y = -margin; y < picture.height + margin; ++y) {
        for (int x = -margin; x < picture.width + margin; ++x) {
            const auto* source = picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
            std::copy_n(source, picture.channels, sheet.At(place.x + x, place.y + y));
        }
    }
}

}  // namespace

// The offset of the row after the last is the size of the whole buffer. It reads the other three
// members, so `bytes` must stay declared after them. The pixels start as zeros.
Picture::Picture(int width, int height, int channels)
    : width(width), height(height), channels(channels), bytes(Offset(0, height)) {}

std::size_t Picture::Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * width + x) * channels;
}

Picture Picture::Read(const std::string& path) {
    int width = 0;
    int height = 0;
    auto* pixels = stbi_load(path.c_str(), &width, &height, nullptr, STBI_rgb_alpha);
    if (!pixels) throw std::runtime_error("cannot read " + path);

    Picture picture(width, height, STBI_rgb_alpha);
    std::copy_n(pixels, picture.bytes.size(), picture.bytes.begin());
    stbi_image_free(pixels);
    return picture;
}

Sheet Sheet::Pack(const std::vector<Picture>& pictures, int width, int margin) {
    std::vector<stbrp_rect> cells(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // With both sides of each cell a multiple of kAlignment, the corners fall on such
        // multiples too.
        cells[i].w = Aligned(pictures[i].width + 2 * margin);
        cells[i].h = Aligned(pictures[i].height + 2 * margin);
    }

    stbrp_context packer;
    // With as many nodes as the sheet is wide, stb_rect_pack need not round the widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, kMaxHeight, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) {
        throw std::runtime_error("the pictures do not fit on one sheet");
    }

    int height = kAlignment;
    for (const auto& cell : cells) height = std::max(height, cell.y + cell.h);

    // The first picture sets the channels for the sheet, so all must have the same number; an
    // empty list throws here.
    Sheet sheet{Picture(width, height, pictures.at(0).channels), {}};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        sheet.places.push_back({cells[i].x + margin, cells[i].y + margin});
        Stamp(sheet.picture, pictures[i], sheet.places.back(), margin);
    }
    return sheet;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);

    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a failed write here, where it can still be thrown.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace hearthline
