#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hearthline {

/// The bytes of the file at `path` in the first of the folders that has one.
std::optional<std::string> ReadFromFolders(const std::vector<std::string>& folders, const std::string& path);

}  // namespace hearthline
