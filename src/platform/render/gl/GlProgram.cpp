#include "platform/render/gl/GlProgram.h"

#include "platform/core/Errors.h"
#include "platform/scene/Resources.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace hearthline {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

using Report = std::array<char, 2048>;

DataError BuildError(GlProgram::Files files, const Report& report) {
    return DataError(fmt::format("{}: {}", fmt::join(files, " + "), report.data()));
}

/// The asset files of a stage, joined under the version and precision lines.
std::string Source(GlProgram::Files files) {
    std::string source(kPreamble);
    for (const std::string_view file : files) {
        const std::optional<std::string> part = Resources::ReadFile(std::string(file));
        if (!part) throw DataError(fmt::format("{}: no such shader", file));
        source += "#line 1\n" + *part;
    }
    return source;
}

/// A stage given to the compiler and attached to its program, until the program is linked. The browser's names of
/// shaders go with their deletion, so a shader is detached before it is deleted.
class AttachedShader {
public:
    AttachedShader(GLuint program, GLenum stage, const std::string& source)
        : _program(program), _name(glCreateShader(stage)) {
        const char* text = source.c_str();
        glShaderSource(_name, 1, &text, nullptr);
        glCompileShader(_name);
        glAttachShader(_program, _name);
    }
    ~AttachedShader() {
        glDetachShader(_program, _name);
        glDeleteShader(_name);
    }
    AttachedShader(const AttachedShader&) = delete;
    AttachedShader& operator=(const AttachedShader&) = delete;

    /// Throws with the compiler's message if it failed; the query waits for the compiler.
    void ThrowIfUncompiled(GlProgram::Files files) const {
        GLint compiled = GL_FALSE;
        glGetShaderiv(_name, GL_COMPILE_STATUS, &compiled);
        if (compiled != GL_FALSE) return;

        Report report{};
        glGetShaderInfoLog(_name, static_cast<GLsizei>(report.size()), nullptr, report.data());
        throw BuildError(files, report);
    }

private:
    GLuint _program;
    GLuint _name;
};

/// A query of a shader's status waits for its compiler, so the link is asked for first and only its outcome is
/// read: a driver may then compile both stages at once, and the logs are read only to explain a failure.
void Link(GLuint program, const AttachedShader& vertex, const AttachedShader& fragment, GlProgram::Files vertexFiles,
          GlProgram::Files fragmentFiles) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_FALSE) return;

    vertex.ThrowIfUncompiled(vertexFiles);
    fragment.ThrowIfUncompiled(fragmentFiles);
    Report report{};
    glGetProgramInfoLog(program, static_cast<GLsizei>(report.size()), nullptr, report.data());
    throw BuildError(fragmentFiles, report);
}

}  // namespace

GlProgram::GlProgram(Files vertexFiles, Files fragmentFiles) : _name(glCreateProgram()) {
    try {
        const AttachedShader vertex(_name, GL_VERTEX_SHADER, Source(vertexFiles));
        const AttachedShader fragment(_name, GL_FRAGMENT_SHADER, Source(fragmentFiles));
        Link(_name, vertex, fragment, vertexFiles, fragmentFiles);
    } catch (...) {
        glDeleteProgram(_name);
        throw;
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

void GlProgram::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void GlProgram::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(_name, uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, Vec4 value) const {
    glUniform4f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z, value.w);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace hearthline
