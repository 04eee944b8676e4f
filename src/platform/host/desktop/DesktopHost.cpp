/*
 * Runs the game in a desktop window: the loop in Run collects SDL's events, steps the runtime by
 * the real time that has passed, draws, and sleeps until the next frame is due. Events reach the
 * runtime by two ways, as entries in the input queue and as direct calls for focus and pause. The
 * window is a member and the renderer a local of Run, so the graphics context is there before the
 * renderer and outlives it. Links and notifications are handed to other programs, of which the
 * game learns only whether they started.
 */
#include "platform/host/desktop/DesktopHost.h"

#include "platform/Runtime.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/host/Application.h"
#include "platform/host/AssetFolders.h"
#include "platform/host/native/CurlDownload.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <SDL.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

namespace hearthline {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Starts a program with exactly these arguments, through no shell, and does not wait for it.
bool Launch(std::vector<std::string> words) {
    // The pointers lead into the strings of `words`, which is taken by value so that they are
    // writable and live until the program has started. The list must end in a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // A child that nobody waits for would stay behind as a zombie, so a thread of its own collects
    // it. Its exit status is dropped.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

/// Decoding and uploading the pictures goes through several large buffers in turn, and memory that is fresh from the
/// system is slow at its first touch. So the heap keeps what is freed, and its first stretch comes in large pages.
void PrepareHeap() {
#ifdef __GLIBC__
    constexpr int kLargestKeptBlock = 32 << 20;
    constexpr int kFirstStretch = 4 * kLargestKeptBlock;
    // Blocks below 32 MiB now come from the heap instead of a mapping of their own, which would go
    // back to the system when freed. The heap grows by 128 MiB more than is asked for, and shrinks
    // only once over 256 MiB lie free at its end.
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kFirstStretch);
    mallopt(M_TOP_PAD, kFirstStretch);

    // A block that the heap has no room for makes it grow by the padding.
    char* const oldEnd = static_cast<char*>(sbrk(0));
    // At 16 MiB the block is below the mapping threshold, so it has to come from the heap. The
    // volatile pointer keeps the compiler from dropping an allocation that is freed unused.
    void* volatile block = std::malloc(kLargestKeptBlock / 2);
    std::free(block);
    madvise(oldEnd, static_cast<char*>(sbrk(0)) - oldEnd, MADV_HUGEPAGE);
#endif
}

}  // namespace

std::string DesktopHost::UserDataFolder(const std::string& program) {
    // A relative XDG_DATA_HOME is ignored as if it were unset. With HOME=/root and the program
    // "demo" the result is then /root/.local/share/demo.
    const std::string chosen = Environment("XDG_DATA_HOME");
    return (chosen.starts_with('/') ? chosen : Environment("HOME") + "/.local/share") + "/" + program;
}

void DesktopHost::ShowError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

DesktopHost::DesktopHost(const Options& options)
    : _assetFolders(options.assetFolders),
      _files(options.dataFolder, Durability::Synced),
      _window(options.title, options.size, GlWindow::Kind::Desktop) {
    PrepareHeap();
    screenSize = _window.PixelSize();
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (const auto icon = ReadFromFolders(_assetFolders, "Icon.png")) _window.SetIcon(Texture::DecodePng(*icon));
}

void DesktopHost::Run(Runtime& runtime) {
    // The renderer is made here, after the constructor has opened the window.
    Renderer renderer;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!_isClosed) {
        // The queue is emptied before the step, so that the step sees all input up to now. A quit
        // that arrives here still lets this frame run to its end.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, runtime);
        screenSize = _window.PixelSize();

        const Clock::time_point now = Clock::now();
        // The exchange stores the new time and yields the old one, so a step gets the time from
        // the start of the last frame to the start of this one.
        runtime.Step(Duration(now - std::exchange(lastFrame, now)).count());
        // A minimised window draws nothing, but its runtime is still stepped and the sleep below
        // still sets the pace.
        if (!_window.IsMinimised()) {
            Guarded([&] { renderer.Draw(screenSize.x, screenSize.y); });
            _window.Present(Application::VSyncCount());
        }

        const auto period = std::chrono::duration_cast<Clock::duration>(Duration(Application::TargetFrameSeconds()));
        // A late frame moves the schedule instead of being made up for by a rush of short ones.
        // With a period of 16 ms and a frame due at 100 ms, work that ends at 105 sleeps until
        // 116; work that ends at 130 goes on at once, and the next due time is 146 or later.
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    runtime.Quit();
    // The writes that a slow disk still holds are finished as the runtime ends; the player sees the game gone.
    _window.Hide();
}

void DesktopHost::Handle(const SDL_Event& event, Runtime& runtime) {
    // A touch screen's first finger arrives as the mouse.
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_MOUSEMOTION: input.Move(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release();
            break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym.sym); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, runtime); break;
        default: break;
    }
}

void DesktopHost::HandleWindowEvent(int event, Runtime& runtime) {
    // Focus can go while a button is held, and the release may then never arrive here, so the
    // input is cancelled before the runtime is told.
    if (event == SDL_WINDOWEVENT_FOCUS_LOST) input.Cancel();
    if (event == SDL_WINDOWEVENT_FOCUS_LOST || event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        runtime.SetFocus(event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    if (event == SDL_WINDOWEVENT_MINIMIZED || event == SDL_WINDOWEVENT_RESTORED) {
        // The device is paused along with the runtime. Losing the focus alone does not pause the
        // device.
        _loudspeaker.SetPaused(event == SDL_WINDOWEVENT_MINIMIZED);
        runtime.SetPaused(event == SDL_WINDOWEVENT_MINIMIZED);
    }
}

void DesktopHost::HandleKey(int key) {
    // Keys outside this table are ignored. A letter also arrives as text through SDL_TEXTINPUT,
    // apart from this path.
    constexpr std::pair<int, Key> kKeys[] = {{SDLK_a, Key::A},
                                             {SDLK_d, Key::D},
                                             {SDLK_s, Key::S},
                                             {SDLK_BACKSPACE, Key::Backspace},
                                             {SDLK_RETURN, Key::Enter}};
    for (const auto& [code, known] : kKeys) {
        if (code == key) input.PressKey(known);
    }
}

Vec2 DesktopHost::ToScreen(int x, int y) const {
    const IntVec2 points = _window.PointSize();
    // The mouse is measured in points from the top, the screen in pixels from the bottom. In a
    // window of 540x960 points and 1080x1920 pixels, the point (100, 60) becomes (100, 900) and
    // then (200, 1800).
    return Vec2(x, points.y - y) * Vec2(screenSize) / Vec2(points);
}

std::optional<std::string> DesktopHost::ReadAsset(const std::string& path) const {
    return ReadFromFolders(_assetFolders, path);
}

std::unique_ptr<Download> DesktopHost::StartDownload(const std::string& url, size_t maxBytes) {
    return std::make_unique<CurlDownload>(url, maxBytes);
}

std::string DesktopHost::LanguageTag() const {
    // The variables stand in the order in which POSIX lets one overrule the next. One that is set
    // but empty counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!Environment(name).empty()) return Environment(name);
    }
    return "";
}

bool DesktopHost::OpenUrl(const std::string& url) {
    return Launch({"xdg-open", url});
}

void DesktopHost::ShowNotification(const std::string& title, const std::string& text) {
    // The "--" ends the options, so that a title starting with a dash is still taken as text. If
    // the program cannot be started, the notification goes to the log.
    if (!Launch({"notify-send", "--", title, text})) Log::Info("Notification: {}: {}", title, text);
}

}  // namespace hearthline
