#pragma once

#include "platform/render/gl/GlObjects.h"

namespace hearthline {

/// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return _size; }

    /// Makes it the cleared target of the next draws.
    void Begin() const;

    /// Binds it to the active texture unit.
    void BindTexture() const { glBindTexture(GL_TEXTURE_2D, _depth.Name()); }

private:
    int _size;
    GlTexture _depth;
    GlFramebuffer _framebuffer;
};

/// The multisampled picture that the scene is drawn into.
class SceneTarget {
public:
    SceneTarget(int width, int height);

    bool HasSize(int width, int height) const { return width == _width && height == _height; }

    /// Makes it the target of the next draws.
    void Begin() const;

    /// Blends the samples into a texture and binds that to the active unit.
    void Resolve() const;

private:
    void Attach(const GlRenderbuffer& buffer, GLenum format, GLenum attachment) const;

    int _width;
    int _height;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    GlFramebuffer _framebuffer;
    GlTexture _resolved;
    GlFramebuffer _resolvedFramebuffer;
};

}  // namespace hearthline
