/*
 * Turns world texts and canvas graphics into quads in screen pixels. A painter is made for one
 * graphic and holds its matrix and appearance, and the graphic's own paint method calls back into
 * it with local places. Those calls end in one step that tints and projects the corners and hands
 * the quad to the list with its texture and clip.
 */
#include "platform/canvas/drawing/Painter.h"

#include "platform/canvas/text/Text.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hearthline {
namespace {

constexpr float kSunkScale = 0.94F;

void PaintGraphic(DrawList& list, Graphic& graphic, const Rect& area, const Mat4& worldToScreen,
                  Appearance appearance) {
    if (graphic.material) appearance.tint = appearance.tint * graphic.material->color.value_or(kWhite);
    // A graphic that would be fully clear adds no quads.
    if (appearance.tint.a * graphic.color.a <= 0) return;

    Painter painter(list, worldToScreen * graphic.GetTransform().LocalToWorld(), appearance);
    graphic.Paint(painter, area);
}

void PaintWorldTexts(DrawList& list, const Camera& camera) {
    const Vec3 halfScreen(Vec2(Screen::Size()) / 2.0F, 1);
    // Maps clip space from -1 to 1 onto pixels: on a screen 1920 wide, -1 gives 0, 0 gives 960 and
    // 1 gives 1920. The division by w is left to ToScreen.
    const Mat4 worldToScreen = glm::scale(glm::translate(Mat4(1), halfScreen), halfScreen) * camera.ViewProjection();

    for (const Ref<WorldText>& text : WorldText::Shown()) {
        // Only the text's origin is tested. Behind the camera w is negative under perspective, and
        // the division would mirror the text into view.
        const bool inFront = camera.WorldToViewportPoint(text->GetTransform().Position()).z > camera.nearest;
        if (inFront) PaintGraphic(list, *text, {}, worldToScreen, {});
    }
}

}  // namespace

Painter::Painter(DrawList& list, const Mat4& localToScreen, const Appearance& appearance)
    : _list(list), _localToScreen(localToScreen), _appearance(appearance) {}

Painter::Corners Painter::CornersOf(const Rect& rect) {
    return {rect.Min(), Vec2(rect.Max().x, rect.y), rect.Max(), Vec2(rect.x, rect.Max().y)};
}

void Painter::Paint(const Rect& area, Color color, const Texture* texture, const Rect& uv) {
    Paint(CornersOf(area), color, texture, CornersOf(uv));
}

void Painter::Paint(const Corners& corners, Color color, const Texture* texture, const Corners& uv) {
    Add(corners, uv, color, texture ? CanvasVertex::kPicture : CanvasVertex::kFlat,
        {texture, nullptr, _appearance.clip});
}

void Painter::PaintGlyph(const Rect& area, Color color, const Texture& field, const Rect& uv, float edge) {
    Add(CornersOf(area), CornersOf(uv), color, edge, {nullptr, &field, _appearance.clip});
}

void Painter::Add(const Corners& corners, const Corners& uv, Color color, float edge, const CanvasDrawState& state) {
    const Pixel pixel = Pixel::From(color * _appearance.tint);
    const float grey = _appearance.grey ? 1 : 0;

    DrawList::Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {ToScreen(corners[i]), uv[i], pixel, edge, grey};
    _list.Add(quad, state);
}

Vec2 Painter::ToScreen(Vec2 local) const {
    const Vec4 projected = _localToScreen * Vec4(local, 0, 1);
    const Vec2 point = Vec2(projected) / projected.w;
    // Draws the point towards the centre: one that is 100 pixels away lands 94 pixels away.
    return _appearance.sinkCenter ? Lerp(*_appearance.sinkCenter, point, kSunkScale) : point;
}

void PaintCanvases(DrawList& list) {
    list.Clear();
    // World texts go in first, so that the canvases cover them.
    if (const Ref<Camera> camera = Camera::Main()) PaintWorldTexts(list, *camera);

    for (const CanvasItem& item : CollectCanvasItems()) {
        // A canvas's world space is already screen pixels, so the identity is enough.
        PaintGraphic(list, *item.graphic, item.graphic->GetRectTransform()->LocalRect(), Mat4(1), item.appearance);
    }
}

}  // namespace hearthline
