#pragma once

#include "platform/canvas/CanvasItems.h"
#include "platform/canvas/drawing/DrawList.h"

#include <array>

namespace hearthline {

/// Puts the quads of one graphic on the screen. Places are in the graphic's local space.
class Painter {
public:
    /// Anticlockwise from the bottom left.
    using Corners = std::array<Vec2, 4>;

    Painter(DrawList& list, const Mat4& localToScreen, const Appearance& appearance);

    static Corners CornersOf(const Rect& rect);

    /// Without a texture the quad is of one colour.
    void Paint(const Rect& area, Color color, const Texture* texture = nullptr, const Rect& uv = {});
    void Paint(const Corners& corners, Color color, const Texture* texture = nullptr, const Corners& uv = {});
    /// Fills the part of a distance field whose value is above `edge`.
    void PaintGlyph(const Rect& area, Color color, const Texture& field, const Rect& uv, float edge);

private:
    void Add(const Corners& corners, const Corners& uv, Color color, float edge, const CanvasDrawState& state);
    Vec2 ToScreen(Vec2 local) const;

    DrawList& _list;
    Mat4 _localToScreen;
    Appearance _appearance;
};

/// Fills the list with this frame's world texts and canvases.
void PaintCanvases(DrawList& list);

}  // namespace hearthline
