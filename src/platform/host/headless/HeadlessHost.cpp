#include "platform/host/headless/HeadlessHost.h"

#include <fstream>
#include <sstream>

namespace hearthline {

std::optional<std::string> HeadlessHost::ReadAsset(const std::string& path) const {
    if (const auto found = assets.find(path); found != assets.end()) return found->second;
    for (const std::string& folder : assetFolders) {
        const std::ifstream file(folder + "/" + path, std::ios::binary);
        if (!file) continue;
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    return std::nullopt;
}

}  // namespace hearthline
