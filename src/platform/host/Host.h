#pragma once

#include "platform/core/DateTime.h"
#include "platform/host/Screen.h"
#include "platform/input/InputQueue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace hearthline {

class Download;
class FileStore;
class SoundOutput;

/// Everything that comes from outside the program, so that any run can be replayed.
class Host {
public:
    /// The screen in pixels.
    glm::ivec2 screenSize{540, 960};
    Insets safeInsets;
    /// Screen pixels to a density-independent pixel.
    float pixelsPerDp = 1;
    InputQueue input;

    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    /// The host of the running runtime.
    static Host& Current();

    /// Called first in every frame.
    virtual void BeginFrame(double /*realSeconds*/) { input.NextFrame(); }

    virtual DateTime LocalNow() const;
    virtual std::uint64_t RandomSeed() const;
    /// The bytes of a file in the asset folders.
    virtual std::optional<std::string> ReadAsset(const std::string& path) const = 0;
    /// Whether the file of an asset, named by its path without the extension, is still on its way, as what the first
    /// frames do not show is in the browser. Once it is not, the file is there or never comes.
    virtual bool IsAssetArriving(const std::string& /*path*/) const { return false; }
    /// Whether every frame is drawn, so that a picture is best decoded from the moment it loads. A host that draws only
    /// now and then has a picture decoded when it is first drawn, and holds no pixels that it never shows.
    virtual bool DrawsEveryFrame() const { return true; }

    virtual FileStore& Files() = 0;
    virtual SoundOutput& Sound() = 0;
    /// The download fails once its body passes `maxBytes`.
    virtual std::unique_ptr<Download> StartDownload(const std::string& url, size_t maxBytes) = 0;

    /// The player's language, starting with its two-letter code: "de-CH", "pt_BR.UTF-8".
    virtual std::string LanguageTag() const = 0;
    /// Whether the page could be handed to a browser.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
};

}  // namespace hearthline
