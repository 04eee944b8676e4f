/*
 * Ties the game to a browser page: it opens a WebGL2 context on the canvas, builds the renderer,
 * and leaves it to the page to ask for each frame. The exported functions reach the host through
 * `Host::Current()`, so a `WebHost` must be the current host before the page calls in. Pointer and
 * key events only go into the input queue, while `RunFrame` steps the runtime, feeds the speaker
 * and draws, in that order. Text from the page comes in two steps: a call gives its length, and
 * `TakeBrowserText` then fetches the text itself.
 */
#include "platform/host/web/WebHost.h"

#include "platform/Runtime.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/host/AssetFolders.h"
#include "platform/host/web/Browser.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace hearthline {
namespace {

/// The game goes on after whatever it logs, so the console's own errors are left to crashes.
void WriteToConsole(LogLevel level, std::string_view text) {
    // A view need not end in a zero byte, which the console calls rely on, so the text is copied
    // first.
    const std::string line(text);
    switch (level) {
        case LogLevel::Info: return emscripten_console_log(line.c_str());
        case LogLevel::Warning: return emscripten_console_warn(line.c_str());
        case LogLevel::Error: return emscripten_console_warn(("error: " + line).c_str());
    }
}

void OpenGraphics() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    // The renderer draws into a target of its own, which has the depth and the samples.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.antialias = EM_FALSE;

    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#game", &attributes);
    // A failed creation gives zero or a negative error code, so one test covers both.
    if (context <= 0) throw Error("the canvas gives no WebGL2 context");
    emscripten_webgl_make_context_current(context);
}

// The cast is not checked at run time; it holds only while the current host is a `WebHost`.
WebHost& RunningHost() {
    return static_cast<WebHost&>(Host::Current());
}

// Cuts at the last dot, so "a.b.png" becomes "a.b"; without a dot `rfind` gives `npos` and the
// whole name stays.
std::string WithoutExtension(std::string_view file) {
    return std::string(file.substr(0, file.rfind('.')));
}

}  // namespace

WebHost::WebHost() {
    Log::SetSink(&WriteToConsole);
    OpenGraphics();
    // The optional lets the renderer be built here, once the context is current; a plain member
    // would be built before this body runs.
    _renderer.emplace();

    const std::string late = TakeBrowserText(BrowserLateFiles());
    for (std::size_t start = 0; start < late.size();) {
        // The list has one file to a line. For "a.png\nb.ogg" the first end is 5 and the next
        // start 6; then no newline is found, so the end is cut to the size, 11, and a start of 12
        // ends the loop. Without `min`, `npos + 1` would wrap to 0 and the loop would start over.
        // Empty lines add nothing.
        const std::size_t end = std::min(late.find('\n', start), late.size());
        if (end > start) _arriving.insert(WithoutExtension(std::string_view(late).substr(start, end - start)));
        start = end + 1;
    }
}

void WebHost::Run() {
    BrowserStart();
}

void WebHost::RunFrame(double now) {
    // The first frame has no predecessor and steps by 0; frames at 5.0 and 5.25 seconds then give
    // a step of 0.25.
    const double last = std::exchange(_lastFrame, now).value_or(now);
    try {
        Runtime::Current().Step(now - last);
    } catch (const StartError& error) {
        // Nothing more of this frame runs once the message has replaced the game.
        return Fail(error.what());
    }
    _speaker.Decode();
    Guarded([this] { _renderer->Draw(screenSize.x, screenSize.y); });
    // `exchange` returns the old flag, so the fetch is asked for once, after the first frame that
    // gets this far.
    if (!std::exchange(_fetchesLateFiles, true)) BrowserFetchLateFiles();
}

void WebHost::Fail(const std::string& message) {
    BrowserFail(message.c_str());
}

std::optional<std::string> WebHost::ReadAsset(const std::string& path) const {
    return ReadFromFolders({"/authored", "/generated", "/late"}, path);
}

// Names are cut as in the constructor, so they match the entries made there; a name that is not in
// the set changes nothing.
void WebHost::SettleFile(const std::string& file) {
    _arriving.erase(WithoutExtension(file));
}

std::unique_ptr<Download> WebHost::StartDownload(const std::string& url, size_t maxBytes) {
    return std::make_unique<BrowserDownload>(url, maxBytes);
}

std::string WebHost::LanguageTag() const {
    return TakeBrowserText(BrowserLanguage());
}

bool WebHost::OpenUrl(const std::string& url) {
    return BrowserOpenUrl(url.c_str());
}

void WebHost::ShowNotification(const std::string& title, const std::string& text) {
    BrowserNotify(title.c_str(), text.c_str());
}

// What Browser.js calls. Places are pixels of the canvas from its bottom left.
extern "C" {

EMSCRIPTEN_KEEPALIVE void HearthlineFrame(double now) {
    RunningHost().RunFrame(now);
}

EMSCRIPTEN_KEEPALIVE void HearthlineResize(int width, int height, float left, float right, float top, float bottom,
                                           float pixelsPerDp) {
    RunningHost().screenSize = {width, height};
    RunningHost().safeInsets = {left, right, top, bottom};
    // Zero, a negative number and NaN all fail the comparison and become 1, so the density is
    // always positive.
    RunningHost().pixelsPerDp = pixelsPerDp > 0 ? pixelsPerDp : 1;
}

EMSCRIPTEN_KEEPALIVE void HearthlinePress(float x, float y) {
    RunningHost().input.Press({x, y});
}

EMSCRIPTEN_KEEPALIVE void HearthlineMove(float x, float y) {
    RunningHost().input.Move({x, y});
}

EMSCRIPTEN_KEEPALIVE void HearthlineRelease() {
    RunningHost().input.Release();
}

EMSCRIPTEN_KEEPALIVE void HearthlineCancel() {
    RunningHost().input.Cancel();
}

// One character can count both as a key and as text: 'a' presses `Key::A` and types "a", 'A' only
// types, and '\r' only presses `Key::Enter`.
EMSCRIPTEN_KEEPALIVE void HearthlineKey(int character) {
    constexpr std::pair<int, Key> kKeys[] = {
        {'a', Key::A}, {'d', Key::D}, {'s', Key::S}, {'\b', Key::Backspace}, {'\r', Key::Enter}};

    InputQueue& input = RunningHost().input;
    for (const auto& [code, key] : kKeys) {
        if (code == character) input.PressKey(key);
    }
    // Within printable ASCII one byte is a whole character, so the typed text stays valid UTF-8.
    if (character >= ' ' && character <= '~') input.Type(std::string(1, static_cast<char>(character)));
}

EMSCRIPTEN_KEEPALIVE void HearthlineFileSettled(int length) {
    RunningHost().SettleFile(TakeBrowserText(length));
}

/// A hidden page gets no more frames and may be closed without another word.
EMSCRIPTEN_KEEPALIVE void HearthlineFocus(bool isVisible) {
    // The release of a press may never reach a hidden page, so the press is ended here; with no
    // press down this does nothing.
    if (!isVisible) RunningHost().input.Cancel();
    Runtime::Current().SetPaused(!isVisible);
    Runtime::Current().SetFocus(isVisible);
}
}

}  // namespace hearthline
