#pragma once

#include "platform/reflect/Json.h"

#include <string>
#include <string_view>

namespace hearthline {

/// Rewrites a well-formed JSON text so that it says `wanted`, keeping the layout of all that says the same already.
std::string PatchJsonText(std::string_view text, const Json& wanted);

}  // namespace hearthline
