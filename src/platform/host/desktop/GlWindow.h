#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace hearthline {

class Texture;

/// A window whose OpenGL ES 3.0 context is current for as long as it lives.
class GlWindow {
public:
    enum class Kind { Desktop, Offscreen };

    /// A desktop window is made smaller if the display is. Throws `Error` when there is no usable graphics.
    GlWindow(const std::string& title, IntVec2 size, Kind kind);

    /// The size in pixels, and in the points that the mouse is measured in.
    IntVec2 PixelSize() const;
    IntVec2 PointSize() const;
    bool IsMinimised() const;

    void SetIcon(const Texture& icon);
    /// Takes the window off the screen, for a game that only finishes writing before it ends.
    void Hide();
    /// Shows what has been drawn.
    void Present(int refreshesToWait);

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    int _refreshesToWait = -1;
};

}  // namespace hearthline
