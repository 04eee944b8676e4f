/*
 * Holds what the canvas pass keeps between frames, so that a frame uploads its quads but seldom
 * its indices.
 */
#pragma once

#include "platform/canvas/drawing/DrawList.h"
#include "platform/render/gl/GlObjects.h"
#include "platform/render/gl/GlProgram.h"

#include <memory>

namespace hearthline {

class GlDevice;

/// Draws the canvases over whatever the bound framebuffer holds.
class CanvasPass {
public:
    explicit CanvasPass(GlDevice& device);

    void Draw(int width, int height);

private:
    void ReserveIndices(std::size_t quadCount);
    void DrawBatch(const DrawList::Batch& batch);

    // Must outlive the pass, which keeps only this reference.
    GlDevice& _device;
    std::unique_ptr<GlProgram> _program;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    // Quads that the index buffer covers; it never shrinks.
    std::size_t _indexedQuads = 0;
    DrawList _list;
};

}  // namespace hearthline
