#pragma once

#include "platform/reflect/Json.h"

#include <memory>
#include <string>
#include <string_view>

/// The JSON files in the asset folders. A malformed one throws `DataError` with its name.
namespace hearthline::Documents {

std::shared_ptr<Json> Parse(std::string_view text, const std::string& file);
/// Null when the file is missing.
std::shared_ptr<Json> Read(const std::string& file);
/// The same, parsed once and kept, since many documents include one template.
const Json* FindTemplate(const std::string& file);

}  // namespace hearthline::Documents
