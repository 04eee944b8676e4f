#pragma once

#include "platform/core/Math.h"
#include "platform/render/gl/GlObjects.h"

#include <initializer_list>
#include <string_view>

namespace hearthline {

/// A linked pair of shaders.
class GlProgram {
public:
    using Files = std::initializer_list<std::string_view>;

    /// Joins each stage from asset files such as "Shaders/Flat.vert", under the version and precision lines.
    /// Throws with the compiler's message when they do not build.
    GlProgram(Files vertexFiles, Files fragmentFiles);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_name); }

    /// Sets a uniform of this program, which must be in use; one that the shaders lack is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint _name = 0;
};

}  // namespace hearthline
