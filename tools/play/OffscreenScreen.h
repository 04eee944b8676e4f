#pragma once

#include "platform/host/desktop/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace hearthline {

/// Draws frames into pictures, without a display.
class OffscreenScreen {
public:
    explicit OffscreenScreen(IntVec2 size) : _size(size), _window("", size, GlWindow::Kind::Offscreen) {}

    IntVec2 Size() const { return _size; }
    int DrawCalls() const { return _renderer.DrawCalls(); }
    std::int64_t Triangles() const { return _renderer.Triangles(); }

    /// Draws as the desktop's window does, without waiting for the display.
    void Present() {
        _renderer.Draw(_size.x, _size.y);
        _window.Present(0);
    }

    Texture Draw() {
        _renderer.Draw(_size.x, _size.y);
        return _renderer.ReadPixels();
    }

private:
    IntVec2 _size;
    GlWindow _window;
    Renderer _renderer;
};

}  // namespace hearthline
