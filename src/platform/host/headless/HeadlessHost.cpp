/*
 * Stands in for the desktop with plain values: time moves by what BeginFrame is given, and
 * requests, opened pages and notifications are recorded in lists. Downloads are settled before
 * StartDownload returns, from a prepared answer or by waiting for the network.
 */
#include "platform/host/headless/HeadlessHost.h"

#include "platform/host/AssetFolders.h"
#include "platform/host/native/CurlDownload.h"

#include <chrono>

namespace hearthline {

namespace {

/// A server that has not answered by then counts as one that never does.
constexpr std::chrono::seconds kPatience{5};

/// A download whose outcome is known from the start.
class SettledDownload : public Download {
public:
    explicit SettledDownload(std::optional<DownloadResult> result) : _result(std::move(result)) {}

    // The result is kept, so each poll gives the same answer, and an empty one stays empty.
    std::optional<DownloadResult> Poll() override { return _result; }

private:
    std::optional<DownloadResult> _result;
};

std::optional<DownloadResult> DownloadNow(const std::string& url, size_t maxBytes) {
    CurlDownload download(url, maxBytes);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::optional<DownloadResult> result = download.Poll();
    // Past the deadline the result is still empty, which the caller sees as a download that never
    // ends.
    while (!result && std::chrono::steady_clock::now() < deadline) {
        download.WaitForNews();
        result = download.Poll();
    }
    return result;
}

}  // namespace

void HeadlessHost::BeginFrame(double realSeconds) {
    // The input moves to its next frame first, then the clock and the sound advance by the same
    // time.
    Host::BeginFrame(realSeconds);
    now = now.AddSeconds(realSeconds);
    sound.Advance(realSeconds);
}

std::optional<std::string> HeadlessHost::ReadAsset(const std::string& path) const {
    if (const auto found = assets.find(path); found != assets.end()) return found->second;
    return ReadFromFolders(assetFolders, path);
}

std::unique_ptr<Download> HeadlessHost::StartDownload(const std::string& url, size_t maxBytes) {
    requestedUrls.push_back(url);
    // The address is looked up before it is read, since reading an unknown one would add an empty
    // answer to the map. `maxBytes` applies only to real downloads.
    if (answers.contains(url)) return std::make_unique<SettledDownload>(answers[url]);
    return std::make_unique<SettledDownload>(reachesNetwork ? DownloadNow(url, maxBytes) : std::nullopt);
}

bool HeadlessHost::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

void HeadlessHost::ShowNotification(const std::string& title, const std::string& text) {
    notifications.push_back({title, text});
}

}  // namespace hearthline
