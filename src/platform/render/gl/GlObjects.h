#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace hearthline {

/// Owns one object of the current GL context.
template <auto Create, auto Delete>
class GlObject {
public:
    GlObject() { Create(1, &_name); }
    ~GlObject() { Delete(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

namespace Gl {

/// Binds the buffer and replaces its content with the items of a contiguous container.
template <class Items>
void Upload(GLenum target, const GlBuffer& buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(*items.data())), items.data(), usage);
}

/// A place in a bound buffer, in the form GL takes it.
const void* Offset(std::size_t bytes);

/// Feeds a shader input with `count` floats from each item of the bound array buffer.
void FloatAttribute(GLuint location, GLint count, std::size_t stride, std::size_t offset);

/// Sets the filters and the wrapping of the bound texture.
void SetSampling(GLint shrink, GLint enlarge, GLint wrap);

}  // namespace Gl

}  // namespace hearthline
