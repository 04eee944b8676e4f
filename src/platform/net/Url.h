#pragma once

#include <string_view>

namespace hearthline {

/// Whether it is an http or https address with a host and without spaces or control characters.
bool IsWebUrl(std::string_view url);

}  // namespace hearthline
