#pragma once

#include "platform/host/Host.h"
#include "platform/host/web/BrowserServices.h"
#include "platform/render/Renderer.h"

#include <optional>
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
};

}  // namespace hearthline
