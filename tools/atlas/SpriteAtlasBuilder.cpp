/*
 * Finds the SVG drawings, reads the PNG made from each, and packs them into one sheet with a JSON
 * table of names, areas and borders. The drawings supply the names and borders, and the PNGs the
 * pixels. Colour is bled into the clear pixels before packing, because the sheet and its mips are
 * made from those pixels.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "Builders.h"
#include "Sheet.h"

namespace hearthline {
namespace {

namespace fs = std::filesystem;

constexpr int kSheetWidth = 2048;
// Serves both as the reach of the colour bleeding and as the margin around a packed picture.
constexpr int kMargin = 4;
// The index of alpha in a pixel, and so also the number of colour bytes before it.
constexpr int kAlpha = 3;

std::vector<fs::path> FindDrawings(const fs::path& sources) {
    std::vector<fs::path> drawings;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() == ".svg") drawings.push_back(entry.path().lexically_relative(sources));
    }
    // A directory is walked in no set order; sorting gives the same sheet for the same drawings.
    std::sort(drawings.begin(), drawings.end());
    return drawings;
}

/// The drawing's `data-border="left bottom right top"`: the frame that a sliced image does not stretch.
std::array<float, 4> ReadBorder(const fs::path& drawing) {
    constexpr std::string_view kAttribute = "data-border=\"";
    const std::string text = ReadFile(drawing);
    const auto start = text.find(kAttribute);

    std::array<float, 4> border{};
    // A drawing without the attribute has a border of four zeros.
    if (start == std::string::npos) return border;

    std::istringstream values(text.substr(start + kAttribute.size()));
    // Reading stops after the fourth number, so in `8 8 12 12"` the closing quote is never parsed.
    for (float& side : border) {
        if (!(values >> side)) throw std::runtime_error(drawing.string() + ": data-border needs four numbers");
    }
    return border;
}

/// Gives a clear pixel the colour of the most solid one near it, so that filtering leaves no dark fringe.
void BleedInto(Picture& picture, int x, int y) {
    const std::uint8_t* best = picture.At(x, y);
    for (int row = std::max(y - kMargin, 0); row <= std::min(y + kMargin, picture.height - 1); ++row) {
        for (int column = std::max(x - kMargin, 0); column <= std::min(x + kMargin, picture.width - 1); ++column) {
            if (picture.At(column, row)[kAlpha] > best[kAlpha]) best = picture.At(column, row);
        }
    }
    // Copies the three colour bytes and leaves alpha at 0. A filled pixel therefore never becomes
    // a source for its neighbours, and the picture can be changed in place. With nothing solid in
    // reach, the pixel stays as it is.
    if (best[kAlpha] > 0) std::copy_n(best, kAlpha, picture.At(x, y));
}

void Bleed(Picture& picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y)[kAlpha] == 0) BleedInto(picture, x, y);
        }
    }
}

}  // namespace

void BuildSpriteAtlas(const std::string& sources, const std::string& rasters, const std::string& output) {
    const auto drawings = FindDrawings(sources);
    std::vector<Picture> pictures;
    for (const auto& drawing : drawings) {
        // The PNGs must lie in the same subfolders as their drawings: `icons/gold.svg` is read
        // from `icons/gold.png` under `rasters`.
        pictures.push_back(Picture::Read((rasters / drawing).replace_extension(".png")));
        Bleed(pictures.back());
    }

    const Sheet sheet = Sheet::Pack(pictures, kSheetWidth, kMargin);
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        // The name is the relative path without its extension, with forward slashes on any
        // platform, such as `Sprites/icons/gold`.
        entries.push_back(fmt::format(R"({{"name":"Sprites/{}","area":[{},{},{},{}],"border":[{}]}})",
                                      fs::path(drawings[i]).replace_extension().generic_string(), sheet.places[i].x,
                                      sheet.places[i].y, pictures[i].width, pictures[i].height,
                                      fmt::join(ReadBorder(sources / drawings[i]), ",")));
    }

    sheet.picture.WriteMips(output + ".mips", true);
    WriteFile(output + ".json",
              fmt::format("{{\"size\":[{},{}],\"pixelsPerUnit\":{},\"sprites\":[\n{}\n]}}\n", sheet.picture.width,
                          sheet.picture.height, SPRITE_ZOOM, fmt::join(entries, ",\n")));
}

}  // namespace hearthline
