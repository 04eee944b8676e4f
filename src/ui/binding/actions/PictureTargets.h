#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace hearthline {

class Image;
class Material;
class Sprite;
class SpriteRenderer;

/// The image and the sprite renderer of an action's own object, changed as one.
class PictureTargets {
public:
    /// An object with neither is logged.
    explicit PictureTargets(const Component& action);

    void SetEnabled(bool isEnabled) const;
    void SetSprite(const Asset<Sprite>& sprite) const;
    void SetColor(Color color) const;
    void SetMaterial(const Asset<Material>& material) const;

private:
    Ref<Image> _image;
    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace hearthline
