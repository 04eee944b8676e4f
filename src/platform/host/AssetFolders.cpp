/*
 * Tries the folders in order and returns the whole content of the first file that opens; an empty
 * file still counts as found.
 */
#include "platform/host/AssetFolders.h"

#include <fstream>
#include <sstream>

namespace hearthline {

std::optional<std::string> ReadFromFolders(const std::vector<std::string>& folders, const std::string& path) {
    for (const std::string& folder : folders) {
        const std::ifstream file(folder + "/" + path, std::ios::binary);
        if (!file) continue;

        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    return std::nullopt;
}

}  // namespace hearthline
