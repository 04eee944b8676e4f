#pragma once

#include <optional>
#include <string>

namespace hearthline {

/// How a download ended: with a body, or with an error text.
struct DownloadResult {
    std::string body = {};
    std::string error = {};
};

/// An HTTP GET that a host has under way; destroying it gives it up.
class Download {
public:
    virtual ~Download() = default;

    /// Empty until the download has ended, after which it is not asked again.
    virtual std::optional<DownloadResult> Poll() = 0;
};

}  // namespace hearthline
