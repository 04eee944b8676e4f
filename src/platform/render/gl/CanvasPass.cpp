/*
 * Collects the quads of the canvases into a draw list, streams them to the GPU in one upload and
 * draws them batch by batch, in list order, over the bound framebuffer. The constructor records
 * the vertex layout once; each Draw binds it, makes sure that enough indices exist and leaves
 * scissoring and blending off.
 */
#include "platform/render/gl/CanvasPass.h"

#include "platform/canvas/drawing/Painter.h"
#include "platform/render/gl/GlDevice.h"

#include <cstddef>
#include <cstdint>

namespace hearthline {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kPictureUnit = 0;
constexpr int kGlyphUnit = 1;

enum Input : GLuint { kPosition, kUv, kColor, kEdge, kGrey };

// The rectangle reaches glScissor unflipped, so it counts framebuffer pixels from the bottom left.
// Without one the test is switched off, since the batch before may have left it on.
void Clip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);

    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(clip->x), RoundToInt(clip->y), RoundToInt(clip->width), RoundToInt(clip->height));
}

}  // namespace

CanvasPass::CanvasPass(GlDevice& device)
    : _device(device), _program(device.MakeProgram({"Shaders/Canvas.vert"}, {"Shaders/Canvas.frag"})) {
    constexpr std::size_t kStride = sizeof(CanvasVertex);
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    Gl::FloatAttribute(kPosition, 2, kStride, offsetof(CanvasVertex, position));
    Gl::FloatAttribute(kUv, 2, kStride, offsetof(CanvasVertex, uv));
    Gl::FloatAttribute(kEdge, 1, kStride, offsetof(CanvasVertex, edge));
    Gl::FloatAttribute(kGrey, 1, kStride, offsetof(CanvasVertex, grey));
    glEnableVertexAttribArray(kColor);
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Gl::Offset(offsetof(CanvasVertex, color)));
    glBindVertexArray(0);
}

void CanvasPass::Draw(int width, int height) {
    PaintCanvases(_list);
    if (_list.Quads().empty()) return;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it builds up: 0.5 drawn over 1 stays 1, where the color
    // factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    _program->Use();
    _program->Set("uScreenSize", Vec2(width, height));
    _program->Set("uPicture", kPictureUnit);
    _program->Set("uGlyphs", kGlyphUnit);

    glBindVertexArray(_layout.Name());
    // The vertex array records the index buffer's binding, so the layout must be bound first.
    ReserveIndices(_list.Quads().size());
    Gl::Upload(GL_ARRAY_BUFFER, _vertices, _list.Quads(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : _list.Batches()) DrawBatch(batch);

    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void CanvasPass::ReserveIndices(std::size_t quadCount) {
    if (quadCount <= _indexedQuads) return;

    // Room for twice the need: 100 quads index 200, and nothing is uploaded again until a frame
    // has more.
    _indexedQuads = 2 * quadCount;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < _indexedQuads; ++quad) {
        // Quad 2 owns vertices 8 to 11 and gets 8, 9, 10, 8, 10, 11.
        for (const std::uint32_t corner : kQuadIndices) indices.push_back(4 * quad + corner);
    }
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
}

void CanvasPass::DrawBatch(const DrawList::Batch& batch) {
    Clip(batch.state.clip);
    _device.BindTexture(batch.state.glyphs, kGlyphUnit);
    _device.BindTexture(batch.state.picture, kPictureUnit);
    _device.DrawIndexed(batch.firstQuad * kQuadIndices.size(), batch.quadCount * kQuadIndices.size());
}

}  // namespace hearthline
