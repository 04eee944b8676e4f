/*
 * Opens an SDL window with an OpenGL ES context, either on the desktop or offscreen for runs
 * without a display. The video system, the window and the context are members in that order, so
 * they are made one after the other and released in reverse. When one of them cannot be had, the
 * constructor throws an error with the reason. After that, the owner draws into the current
 * context and calls Present to show the result.
 */
#include "platform/host/desktop/GlWindow.h"

#include "platform/core/Errors.h"
#include "platform/render/Texture.h"

#include <SDL.h>

#include <utility>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
// A graphics driver that is unloaded before the leak check takes its globals with it, and all that they
// pointed at would count as leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The desktop's message bus keeps its connection until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace hearthline {
namespace {

constexpr int kSmallestSide = 240;

[[noreturn]] void FailForGraphics(const std::string& reason) {
    throw Error("There is no usable graphics: the game needs a display with OpenGL ES 3.0 (" + reason + ")");
}

IntVec2 FittedToDisplay(IntVec2 size) {
    constexpr int kFrameHeight = 40;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size.y <= usable.h) return size;
    // Only the height is fitted, and the width follows in proportion: 540x960 on a display with
    // 800 usable rows becomes 427x760. If the display's bounds are unknown, the size stays as
    // asked.
    const int height = std::max(usable.h - kFrameHeight, kSmallestSide);
    return {size.x * height / size.y, height};
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    // The override priority makes this win over an SDL_VIDEODRIVER in the environment.
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise turn an interrupt from the terminal into a quit event, and a program
    // that does not poll for events could not be stopped that way.
    if (kind == Kind::Offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailForGraphics(SDL_GetError());

    // Without a display the library falls back on drawing that nobody can see, unless that was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Kind::Desktop && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        FailForGraphics("no display was found");
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, IntVec2 size, Kind kind)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const bool isDesktop = kind == Kind::Desktop;
    if (isDesktop) size = FittedToDisplay(size);
    // An offscreen window keeps exactly the size asked for, without fitting or scaling for dense
    // displays.
    const Uint32 flags = SDL_WINDOW_OPENGL | (isDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // One check covers both failures, as no context is tried without a window.
    if (!_context) FailForGraphics(SDL_GetError());
    if (isDesktop) SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);
}

IntVec2 GlWindow::PixelSize() const {
    IntVec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // At least 1 on each side, so that callers can divide by the size.
    return glm::max(size, 1);
}

IntVec2 GlWindow::PointSize() const {
    IntVec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool GlWindow::IsMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void GlWindow::Hide() {
    SDL_HideWindow(_window.get());
}

void GlWindow::SetIcon(const Texture& icon) {
    const int width = icon.Width();
    std::vector<Pixel> fromTheTop;
    // The texture holds its bottom row first and SDL wants the top row first, so whole rows are
    // copied from the end backwards: rows A, B, C become C, B, A.
    for (auto rowEnd = icon.Pixels().end(); rowEnd != icon.Pixels().begin(); rowEnd -= width) {
        fromTheTop.insert(fromTheTop.end(), rowEnd - width, rowEnd);
    }
    constexpr int kPixelBytes = sizeof(Pixel);
    // The surface only borrows the pixels, so the vector has to outlive it. SDL makes its own copy
    // for the icon, and both can go when this returns.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(fromTheTop.data(), width, icon.Height(), kPixelBytes * 8,
                                           width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), surface.get());
}

void GlWindow::Present(int refreshesToWait) {
    // The interval is set only when it changes. The field starts at -1, so a first call with 0 or
    // more sets it.
    if (std::exchange(_refreshesToWait, refreshesToWait) != refreshesToWait) SDL_GL_SetSwapInterval(refreshesToWait);
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace hearthline
