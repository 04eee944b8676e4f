#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/reflect/Describe.h"

#include <memory>
#include <string>

namespace hearthline {

class Texture;

/// A picture that takes up part of a texture. Each drawing under assets/Sprites is one, named by its path.
class Sprite {
public:
    /// The widths of the frame that a sliced image does not stretch, in canvas units.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        DESCRIBE_RECORD(Border, left, bottom, right, top)
    };

    Sprite() = default;
    /// A sprite of `size` that shows the `uv` part of a texture.
    Sprite(Asset<Texture> texture, Vec2 size, Rect uv = {0, 0, 1, 1});

    static std::shared_ptr<Sprite> LoadAsset(const std::string& path);

    const Asset<Texture>& GetTexture() const { return _texture; }
    /// Its part of the texture, from the bottom left.
    Rect Uv() const { return _uv; }
    /// The size it was drawn at, in canvas units.
    Vec2 Size() const { return _size; }
    const Border& GetBorder() const { return _border; }

private:
    Asset<Texture> _texture;
    Vec2 _size;
    Rect _uv{0, 0, 1, 1};
    Border _border;
};

}  // namespace hearthline
