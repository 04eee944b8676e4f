#pragma once

#include "platform/host/Host.h"
#include "platform/host/web/BrowserServices.h"
#include "platform/render/Renderer.h"

#include <optional>
#include <set>
#include <string>

namespace hearthline {

/// A page in a browser: its canvas, its touches, its storage and its sound. The page drives the frames.
class WebHost : public Host {
public:
    /// Throws when the canvas gives no WebGL2 context.
    WebHost();

    /// Lets the page run frames of the current runtime from now on, and returns.
    void Run();
    /// `now` is the page's clock in seconds.
    void RunFrame(double now);
    /// Replaces the game by a message.
    static void Fail(const std::string& message);

    std::optional<std::string> ReadAsset(const std::string& path) const override;
    bool IsAssetArriving(const std::string& path) const override { return _arriving.contains(path); }
    /// The page has put the file in place, or has given up on it.
    void SettleFile(const std::string& file);
    FileStore& Files() override { return _files; }
    SoundOutput& Sound() override { return _speaker; }
    std::unique_ptr<Download> StartDownload(const std::string& url, size_t maxBytes) override;
    std::string LanguageTag() const override;
    bool OpenUrl(const std::string& url) override;
    void ShowNotification(const std::string& title, const std::string& text) override;

private:
    BrowserStore _files;
    BrowserSpeaker _speaker;
    std::optional<Renderer> _renderer;
    std::optional<double> _lastFrame;
    /// Assets by path without the extension.
    std::set<std::string> _arriving;
    bool _fetchesLateFiles = false;
};

}  // namespace hearthline
