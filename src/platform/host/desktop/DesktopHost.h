#pragma once

#include "platform/host/Host.h"
#include "platform/host/desktop/GlWindow.h"
#include "platform/host/desktop/Loudspeaker.h"
#include "platform/host/native/DiskStore.h"

#include <string>
#include <vector>

union SDL_Event;

namespace hearthline {

class Runtime;

/// A resizable window with a mouse or a touch screen, a sound device, and a folder for the player's files.
class DesktopHost : public Host {
public:
    struct Options {
        std::string title;
        IntVec2 size;
        std::string dataFolder;
        std::vector<std::string> assetFolders;
    };

    /// The user's own folder for a program's data.
    static std::string UserDataFolder(const std::string& program);
    /// A box of the system's that waits until the player closes it; nothing where there is no display.
    static void ShowError(const std::string& title, const std::string& message);

    explicit DesktopHost(const Options& options);

    /// Runs and draws frames until the window is closed.
    void Run(Runtime& runtime);

    std::optional<std::string> ReadAsset(const std::string& path) const override;
    FileStore& Files() override { return _files; }
    SoundOutput& Sound() override { return _loudspeaker; }
    std::unique_ptr<Download> StartDownload(const std::string& url, size_t maxBytes) override;
    std::string LanguageTag() const override;
    bool OpenUrl(const std::string& url) override;
    void ShowNotification(const std::string& title, const std::string& text) override;

private:
    void Handle(const SDL_Event& event, Runtime& runtime);
    void HandleWindowEvent(int event, Runtime& runtime);
    void HandleKey(int key);
    Vec2 ToScreen(int x, int y) const;

    std::vector<std::string> _assetFolders;
    DiskStore _files;
    GlWindow _window;
    Loudspeaker _loudspeaker;
    bool _isClosed = false;
};

}  // namespace hearthline
