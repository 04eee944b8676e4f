#pragma once

#include <string>
#include <vector>

namespace hearthline {

/// The authored and the generated asset folder of the tree that this program was built from.
std::vector<std::string> BuildAssetFolders();

}  // namespace hearthline
