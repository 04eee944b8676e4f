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

}  // namespace

GlProgram::GlProgram(Files vertexFiles, Files fragmentFiles) : _name(glCreateProgram()) {
    try {
        const GLuint vertex = Attach(GL_VERTEX_SHADER, vertexFiles);
        const GLuint fragment = Attach(GL_FRAGMENT_SHADER, fragmentFiles);
        Link(vertex, fragment, vertexFiles, fragmentFiles);
    } catch (...) {
        glDeleteProgram(_name);
        throw;
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

/// The shader is flagged for deletion at once; the program keeps it until it is linked and detached.
GLuint GlProgram::Attach(GLenum stage, Files files) const {
    std::string source(kPreamble);
    for (const std::string_view file : files) {
        const std::optional<std::string> part = Resources::ReadFile(std::string(file));
        if (!part) throw DataError(fmt::format("{}: no such shader", file));
        source += "#line 1\n" + *part;
    }

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    glDeleteShader(shader);
    return shader;
}

/// A query of a shader's status waits for its compiler, so the link is asked for first and only its outcome is
/// read: a driver may then compile both stages at once, and the logs are read only to explain a failure.
void GlProgram::Link(GLuint vertex, GLuint fragment, Files vertexFiles, Files fragmentFiles) const {
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        ThrowIfUncompiled(vertex, vertexFiles);
        ThrowIfUncompiled(fragment, fragmentFiles);
        Report report{};
        glGetProgramInfoLog(_name, static_cast<GLsizei>(report.size()), nullptr, report.data());
        throw BuildError(fragmentFiles, report);
    }
    glDetachShader(_name, vertex);
    glDetachShader(_name, fragment);
}

void GlProgram::ThrowIfUncompiled(GLuint shader, Files files) {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_FALSE) return;

    Report report{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(report.size()), nullptr, report.data());
    throw BuildError(files, report);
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
