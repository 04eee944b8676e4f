#pragma once

#include <string_view>

namespace hearthline {

/// Whether it is an http or https address with a host and without spaces or control characters.
bool IsWebUrl(std::string_view url);
/// The same for a "market" address, which the device's store opens.
bool IsStoreUrl(std::string_view url);

}  // namespace hearthline
