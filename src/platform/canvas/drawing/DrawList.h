#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace hearthline {

/// A corner of a quad, in screen pixels from the bottom left.
struct CanvasVertex {
    /// Values of `edge` that tell the other kinds of quad from a glyph.
    static constexpr float kPicture = 0;
    static constexpr float kFlat = -1;

    Vec2 position{0};
    Vec2 uv{0};
    Pixel color;
    /// For a glyph, the value of its distance field at which it ends.
    float edge = kFlat;
    /// 1 drains the colour.
    float grey = 0;
};

/// What one draw call has bound. A texture that is left out can be any.
struct CanvasDrawState {
    const Texture* picture = nullptr;
    const Texture* glyphs = nullptr;
    std::optional<Rect> clip;
};

/// The quads of one frame's interface, back to front, in as few batches as their textures and clipping allow.
class DrawList {
public:
    using Quad = std::array<CanvasVertex, 4>;

    struct Batch {
        CanvasDrawState state;
        int firstQuad = 0;
        int quadCount = 0;
    };

    void Clear();

    /// The corners run anticlockwise from the bottom left.
    void Add(const Quad& quad, const CanvasDrawState& state);

    const std::vector<Quad>& Quads() const { return _quads; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
};

}  // namespace hearthline
