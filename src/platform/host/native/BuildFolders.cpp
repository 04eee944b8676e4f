#include "platform/host/native/BuildFolders.h"

namespace hearthline {

// The only file that is compiled with the paths, so that all others can be cached across checkouts.
std::vector<std::string> BuildAssetFolders() {
    return {HEARTHLINE_ASSETS, HEARTHLINE_BUILT_ASSETS};
}

}  // namespace hearthline
