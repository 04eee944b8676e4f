#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files under the persistent data path, by name. A failure is logged, and reported by the result.
namespace hearthline::Storage {

bool Exists(const std::string& name);
/// In bytes; 0 for a missing file.
size_t Size(const std::string& name);
/// Empty when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& name);

/// Leaves either the whole new text or the whole old one, whatever happens meanwhile.
bool Write(const std::string& name, std::string_view text);
bool Append(const std::string& name, std::string_view text);
bool Rename(const std::string& name, const std::string& newName);
bool Remove(const std::string& name);

/// The first name under which the file can be set aside.
std::string FreeAsideName(const std::string& name);
/// The room left on the disk; empty when the store cannot tell.
std::optional<size_t> FreeBytes();

}  // namespace hearthline::Storage
