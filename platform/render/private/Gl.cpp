/*
 * Compiles and links shader programs, sets their uniforms, and prepares texture storage and vertex
 * attributes. Driver failures while building a program become exceptions that carry the driver's
 * log. The free functions act on OpenGL's current bindings, so the order of bind calls around them
 * matters.
 */
#include "platform/render/private/Gl.h"

#include <stdexcept>
#include <string>

namespace Platform::Gl {
namespace {

constexpr GLsizei kLogSize = 2048;

void Attach(GLuint program, GLenum stage, Program::Source pieces) {
    // The version line has to come first in the source, and fragment shaders in this language have
    // no default precision for floats.
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string_view piece : pieces) {
        source += piece;
    }
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[kLogSize] = "";
    glGetShaderInfoLog(shader, kLogSize, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is merely marked here; the driver keeps it until the program lets go of
    // it.
    glDeleteShader(shader);
    if (compiled == GL_FALSE) {
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log);
    }
}

}  // namespace

Program::Program(Source vertex, Source fragment) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, vertex);
    Attach(_name, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char log[kLogSize] = "";
        glGetProgramInfoLog(_name, kLogSize, nullptr, log);
        throw std::runtime_error(std::string("the graphics driver could not link a shader: ") + log);
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Set(const char* uniform, const Vector2& value) const {
    // A name that the linked program doesn't use yields location -1, which OpenGL ignores without
    // an error.
    glUniform2fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vector3& value) const {
    glUniform3fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Matrix& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0].x);
}

void Allocate(const Texture& texture, GLenum format, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable: a texture can go through here once, and another size needs a new
    // texture object.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PointAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // With an array buffer bound, the pointer argument is read as a byte offset into it. The
    // attribute also remembers that buffer, in the bound vertex array.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace Platform::Gl
