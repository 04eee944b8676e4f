#pragma once

#include "platform/core/Asset.h"
#include "platform/reflect/Describe.h"

#include <vector>

namespace hearthline {

class Material;

/// A set of materials for each owner.
struct MaterialDictionary {
    std::vector<Asset<Material>> houseColors;
    std::vector<Asset<Material>> roofColors;
    std::vector<Asset<Material>> humanColors;

    DESCRIBE_RECORD(MaterialDictionary, houseColors, roofColors, humanColors)
};

}  // namespace hearthline
