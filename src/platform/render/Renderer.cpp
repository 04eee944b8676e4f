/*
 * Draws a frame in a fixed order: uploads that were foreseen, then the camera's scene, then the
 * canvases over it. Everything that belongs to the context lives in Passes, which the first Draw
 * makes and OnContextLost drops, so the counts read 0 in between.
 */
#include "platform/render/Renderer.h"

#include "platform/diagnostics/Profiler.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/CanvasPass.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/ScenePass.h"

#include <utility>

namespace hearthline {

struct Renderer::Passes {
    // Comes first because both passes are built on it; members are destroyed in reverse order, so
    // it also outlives them.
    GlDevice device;
    ScenePass scene{device};
    CanvasPass canvas{device};
    bool hasDrawn = false;
};

Renderer::Renderer() = default;

// Defaulted here, where Passes is complete, as the unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (!_passes) _passes = std::make_unique<Passes>();
    _width = width;
    _height = height;

    _passes->device.BeginFrame();
    // The first frame is shown as soon as it can be.
    if (std::exchange(_passes->hasDrawn, true)) _passes->device.UploadForeseen();
    if (const Ref<Camera> camera = Camera::Main()) {
        _passes->scene.Draw(*camera, width, height);
    } else {
        // Without a camera nothing else would cover the last picture, so the canvases get a black
        // ground.
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _passes->canvas.Draw(width, height);
    Profiler::ReportDrawCalls(DrawCalls());
}

Texture Renderer::ReadPixels() const {
    // The size is that of the last Draw that had one; before it the size is 0 by 0, which the
    // Texture constructor refuses.
    Texture picture(_width, _height);
    const std::span<Pixel> pixels = picture.EditPixels();
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // The screen shows no alpha, whatever blending has left there.
    for (Pixel& pixel : pixels) pixel.a = UINT8_MAX;
    return picture;
}

int Renderer::DrawCalls() const {
    return _passes ? _passes->device.DrawCalls() : 0;
}

std::int64_t Renderer::Triangles() const {
    return _passes ? _passes->device.Triangles() : 0;
}

int Renderer::ProgramsMade() const {
    return _passes ? _passes->device.ProgramsMade() : 0;
}

int Renderer::TexturesUploaded() const {
    return _passes ? _passes->device.TexturesUploaded() : 0;
}

void Renderer::OnContextLost() {
    _passes.reset();
}

}  // namespace hearthline
