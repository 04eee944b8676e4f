#pragma once

#include <string>
#include <string_view>

namespace hearthline {

/// Whole texts under the persistent data path. A failure is logged and answered with false.
namespace FileManager {

bool WriteToFile(const std::string& a_FileName, std::string_view a_FileContents);
bool LoadFromFile(const std::string& a_FileName, std::string& result);

}  // namespace FileManager

}  // namespace hearthline
