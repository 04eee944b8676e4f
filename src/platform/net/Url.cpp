#include "platform/net/Url.h"

#include <algorithm>

namespace hearthline {

bool IsWebUrl(std::string_view url) {
    const auto isSpaceOrControl = [](unsigned char byte) { return byte <= ' ' || byte == '\x7f'; };
    if (std::any_of(url.begin(), url.end(), isSpaceOrControl)) return false;

    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    }
    return false;
}

}  // namespace hearthline
