/*
 * Tests addresses by plain text rules, without parsing them: the scheme must match exactly, in
 * lower case, and something other than a slash must follow.
 */
#include "platform/net/Url.h"

#include <algorithm>

namespace hearthline {
namespace {

bool HasSchemeAndHost(std::string_view url, std::string_view scheme) {
    // Taken as unsigned, bytes above 127 do not turn negative and pass for control characters.
    const auto isSpaceOrControl = [](unsigned char byte) { return byte <= ' ' || byte == '\x7f'; };
    if (std::any_of(url.begin(), url.end(), isSpaceOrControl)) return false;

    return url.starts_with(scheme) && url.size() > scheme.size() && url[scheme.size()] != '/';
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    return HasSchemeAndHost(url, "http://") || HasSchemeAndHost(url, "https://");
}

bool IsStoreUrl(std::string_view url) {
    return HasSchemeAndHost(url, "market://");
}

}  // namespace hearthline
