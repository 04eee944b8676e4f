/*
 * Small helpers over GL calls that act on whatever buffer, vertex array or texture is bound at the
 * time.
 */
#include "platform/render/gl/GlObjects.h"

namespace hearthline::Gl {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void FloatAttribute(GLuint location, GLint count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Records the buffer now bound to GL_ARRAY_BUFFER in the bound vertex array, so both must be
    // bound before.
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), Offset(offset));
}

void SetSampling(GLint shrink, GLint enlarge, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace hearthline::Gl
