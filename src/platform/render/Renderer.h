#pragma once

#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>

namespace hearthline {

/// Draws the main camera's view, and the canvases over it, with the current OpenGL ES 3.0 context.
/// That context needs neither a depth buffer nor samples.
class Renderer {
public:
    Renderer();
    /// The context must still be current.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws one frame into the default framebuffer, which is this many pixels large.
    void Draw(int width, int height);
    /// The frame just drawn; read it before the buffers are swapped.
    Texture ReadPixels() const;
    /// Of the last frame.
    int DrawCalls() const;
    std::int64_t Triangles() const;
    /// Shader programs built since the renderer was made or last lost its context.
    int ProgramsMade() const;
    /// Textures copied to the graphics driver over the same time, each change of one counting again.
    int TexturesUploaded() const;

    /// Forgets all that was uploaded, so that the next frame can be drawn with a new context.
    void OnContextLost();

private:
    struct Passes;

    std::unique_ptr<Passes> _passes;
    int _width = 0;
    int _height = 0;
};

}  // namespace hearthline
