/*
 * Looks up both kinds of picture once, at construction, and sends each change to whichever was
 * found. When the object has both, both change.
 */
#include "ui/binding/actions/PictureTargets.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/render/drawables/SpriteRenderer.h"
#include "ui/SetupChecks.h"

namespace hearthline {

PictureTargets::PictureTargets(const Component& action)
    : _image(action.GetComponent<Image>()), _spriteRenderer(action.GetComponent<SpriteRenderer>()) {
    // The result is not used: without a picture the object is still built, and its setters then do
    // nothing, because they test each reference for null.
    HasTarget(action, _image || _spriteRenderer);
}

void PictureTargets::SetEnabled(bool isEnabled) const {
    if (_image) _image->SetEnabled(isEnabled);
    if (_spriteRenderer) _spriteRenderer->SetEnabled(isEnabled);
}

void PictureTargets::SetSprite(const Asset<Sprite>& sprite) const {
    if (_image) _image->sprite = sprite;
    if (_spriteRenderer) _spriteRenderer->sprite = sprite;
}

void PictureTargets::SetColor(Color color) const {
    if (_image) _image->color = color;
    if (_spriteRenderer) _spriteRenderer->color = color;
}

void PictureTargets::SetMaterial(const Asset<Material>& material) const {
    if (_image) _image->material = material;
    if (_spriteRenderer) _spriteRenderer->material = material;
}

}  // namespace hearthline
