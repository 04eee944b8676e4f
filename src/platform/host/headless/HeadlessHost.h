#pragma once

#include "platform/host/Host.h"
#include "platform/host/headless/BuildFolders.h"

#include <map>
#include <string>
#include <vector>

namespace hearthline {

/// A host without a window or a sound card, whose clock moves only with the frames.
class HeadlessHost : public Host {
public:
    DateTime now{2027, 3, 2, 14, 45, 0};
    std::uint64_t seed = 1;
    std::vector<std::string> assetFolders = BuildAssetFolders();
    /// Files by path that are found before those in the folders.
    std::map<std::string, std::string> assets;

    void BeginFrame(double realSeconds) override {
        Host::BeginFrame(realSeconds);
        now = now.AddSeconds(realSeconds);
    }
    DateTime LocalNow() const override { return now; }
    std::uint64_t RandomSeed() const override { return seed; }
    std::optional<std::string> ReadAsset(const std::string& path) const override;
};

}  // namespace hearthline
