/*
 * Finds a sprite by name in the index of one shared atlas and cuts it out as texture coordinates.
 * The index supplies the pixel area, the scale and the border, and the sheet loader supplies the
 * picture. An absent index or name gives null, while a bad picture throws.
 */
#include "platform/canvas/graphics/Sprite.h"

#include "platform/canvas/graphics/SheetIndex.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace hearthline {
namespace {

constexpr const char* kAtlas = "Atlas/Sprites";

/// What the atlas tool writes beside the atlas.
struct AtlasIndex {
    struct Entry {
        std::string name;
        Rect area;
        Sprite::Border border;

        DESCRIBE_RECORD(Entry, name, area, border)
    };

    Vec2 size;
    float pixelsPerUnit = 1;
    std::vector<Entry> sprites;

    DESCRIBE_RECORD(AtlasIndex, size, pixelsPerUnit, sprites)
};

}  // namespace

Sprite::Sprite(Asset<Texture> texture, Vec2 size, Rect uv) : _texture(std::move(texture)), _size(size), _uv(uv) {}

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& path) {
    const Asset<AtlasIndex> index = Resources::Load<AtlasIndex>(kAtlas);
    if (!index) return nullptr;

    // The first entry of a name wins.
    for (const AtlasIndex::Entry& entry : index->sprites) {
        if (entry.name != path) continue;

        // At 2 pixels per unit, an area 200 pixels wide becomes a sprite 100 units wide.
        auto sprite = std::make_shared<Sprite>(LoadSheet(kAtlas, index->size), entry.area.Size() / index->pixelsPerUnit,
                                               SheetAreaToUv(entry.area, index->size));
        // The border is copied undivided, so the index must hold it in canvas units already.
        sprite->_border = entry.border;
        return sprite;
    }
    return nullptr;
}

}  // namespace hearthline
