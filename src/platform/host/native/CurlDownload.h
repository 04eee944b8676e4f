#pragma once

#include "platform/net/Download.h"

#include <memory>

namespace hearthline {

/// A download through libcurl that moves on only while it is polled.
class CurlDownload : public Download {
public:
    CurlDownload(const std::string& url, size_t maxBytes);
    ~CurlDownload() override;

    std::optional<DownloadResult> Poll() override;

    /// Sleeps until the network has news, or for a few milliseconds at most.
    void WaitForNews();

private:
    struct Transfer;

    std::unique_ptr<Transfer> _transfer;
};

}  // namespace hearthline
