#pragma once

#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessStore.h"
#include "platform/host/headless/SoundRecorder.h"
#include "platform/host/native/BuildFolders.h"
#include "platform/net/Download.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace hearthline {

/// A host without a window or a sound card, whose clock moves only with the frames.
class HeadlessHost : public Host {
public:
    struct Notification {
        std::string title;
        std::string text;

        bool operator==(const Notification&) const = default;
    };

    DateTime now{2027, 3, 2, 14, 45, 0};
    std::uint64_t seed = 1;
    std::string languageTag = "en";
    std::vector<std::string> assetFolders = BuildAssetFolders();
    /// Files by path that are found before those in the folders.
    std::map<std::string, std::string> assets;
    /// The assets, by path without the extension, whose files are on their way.
    std::set<std::string> arrivingAssets;
    /// Set where every frame is drawn after its step, as the desktop does.
    bool drawsEveryFrame = false;
    HeadlessStore files;
    SoundRecorder sound;

    /// Answers by address that take the network's place; an empty one never comes. Any other request is really
    /// made, and the frame after it waits for the answer, so that a run does not depend on the machine's speed.
    std::map<std::string, std::optional<DownloadResult>> answers;
    /// Without it, a request that has no answer above is never answered.
    bool reachesNetwork = true;
    std::vector<std::string> requestedUrls;
    std::vector<std::string> openedUrls;
    std::vector<Notification> notifications;

    /// Without a data folder it makes a temporary one.
    explicit HeadlessHost(const std::string& dataFolder = "") : files(dataFolder) {}

    void BeginFrame(double realSeconds) override;
    DateTime LocalNow() const override { return now; }
    std::uint64_t RandomSeed() const override { return seed; }
    std::optional<std::string> ReadAsset(const std::string& path) const override;
    bool IsAssetArriving(const std::string& path) const override { return arrivingAssets.contains(path); }
    bool DrawsEveryFrame() const override { return drawsEveryFrame; }

    FileStore& Files() override { return files; }
    SoundOutput& Sound() override { return sound; }
    std::unique_ptr<Download> StartDownload(const std::string& url, size_t maxBytes) override;

    std::string LanguageTag() const override { return languageTag; }
    bool OpenUrl(const std::string& url) override;
    void ShowNotification(const std::string& title, const std::string& text) override;
};

}  // namespace hearthline
