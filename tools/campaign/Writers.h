#pragma once

#include "campaign/Survey.h"

#include <string>
#include <vector>

namespace hearthline {

/// The text of the level database: a house to a line, without what it has from `common`.
std::string DatabaseText(const std::vector<Level>& levels, const HouseData& common);

/// A drawing of every board from above, ten to a row, with the links that are free.
std::string ContactSheet(const std::vector<Level>& levels, const std::vector<Outline>& shapes);

}  // namespace hearthline
