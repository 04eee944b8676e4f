#pragma once

#include <string>

namespace hearthline {

/// Packs the PNG that `rasters` holds for each SVG under `sources`, with the smaller mips of the sheet, and writes
/// `output`.mips and `output`.json.
void BuildSpriteAtlas(const std::string& sources, const std::string& rasters, const std::string& output);

/// Turns a picture too large for the sheet into `output`.mips, with every smaller mip.
void BuildMips(const std::string& png, const std::string& output);

/// Turns a TrueType font into distance-field glyphs, and writes `output`.mips and `output`.json.
void BuildFont(const std::string& fontFile, const std::string& output);

}  // namespace hearthline
