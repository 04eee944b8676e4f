/*
 * Sets up the depth map drawn from the sun's side and the multisampled picture of the scene. Scene
 * draws go between Begin and Resolve, since the texture holds nothing new until Resolve has run.
 * The methods change GL's current bindings and viewport without restoring them, so the next pass
 * has to bind its own target.
 */
#include "platform/render/gl/Targets.h"

namespace hearthline {
namespace {

/// Every GLES 3.0 device offers at least this many.
constexpr GLsizei kSamples = 4;

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size) {
    BindTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // Shadow samplers then return the outcome of a depth comparison, and linear filtering lets the
    // GPU blend neighbouring outcomes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    Gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Name(), 0);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    // A clear ignores the viewport, so it also reaches the border texels that the draws are kept
    // out of.
    glClear(GL_DEPTH_BUFFER_BIT);

    // The outermost texels stay clear, so that whatever lies beyond the map is in the sun.
    glViewport(1, 1, _size - 2, _size - 2);
}

SceneTarget::SceneTarget(int width, int height) : _width(width), _height(height) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    Attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    Attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);

    glBindTexture(GL_TEXTURE_2D, _resolved.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    Gl::SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolvedFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _resolved.Name(), 0);
}

// Attaches to whichever framebuffer is bound, so the constructor binds `_framebuffer` first.
void SceneTarget::Attach(const GlRenderbuffer& buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void SceneTarget::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _width, _height);
}

void SceneTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolvedFramebuffer.Name());
    // Resolving samples needs equal rectangles and matching colour formats, hence RGBA8 on both
    // sides.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, _resolved.Name());
}

}  // namespace hearthline
