/*
 * Paints a texture in one colour, clears a square block for each chosen cell and hands the result
 * to the renderer as a sprite, overwriting the board size shared through `Point` on the way.
 */
#include "game/grid/TextureCreatorScript.h"

#include "platform/canvas/graphics/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/drawables/SpriteRenderer.h"

namespace hearthline {

void TextureCreatorScript::Create() {
    const auto texture = Asset<Texture>::Make(Size.x, Size.y);
    texture->Fill(Color);
    Point::TotalCols = PointUnit;
    Point::TotalRows = PointUnit;

    const int side = 2 * (halfPointSize + Outer);
    for (const Point cell : HollowPoints) {
        // With the default sizes, cell (2, 2) starts at 500 + 50 * (4 - 5) = 450 and spans 100
        // pixels, the middle of the texture.
        const IntVec2 corner = Size / 2 + halfPointSize * (2 * IntVec2(cell.Col, cell.Row) - PointUnit) - Outer;
        texture->FillBlock(corner.x, corner.y, side, side, emptyPoint);
    }
    Renderer->sprite = Asset<Sprite>::Make(texture, Vec2(Size));
}

}  // namespace hearthline
