#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Matrix.h"

/// Owners for the few kinds of OpenGL object the renderer uses. All need the context to be current, also when they go.
namespace Platform::Gl {

template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_name); }
    ~Object() { Delete(1, &_name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders. Each is given as pieces of source, without the version line.
class Program {
public:
    using Source = std::initializer_list<std::string_view>;

    /// Throws with the driver's message when the source is refused.
    Program(Source vertex, Source fragment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }

    /// These set a uniform of the program in use.
    void Set(const char* uniform, const Vector2& value) const;
    void Set(const char* uniform, const Vector3& value) const;
    void Set(const char* uniform, const Color& rgb) const { Set(uniform, Vector3{rgb.r, rgb.g, rgb.b}); }
    void Set(const char* uniform, const Matrix& value) const;

private:
    GLuint _name;
};

/// Gives `texture` one level of storage, smooth filtering and clamped edges, and leaves it bound.
void Allocate(const Texture& texture, GLenum format, int width, int height);

/// Feeds the attribute at `location` from the bound array buffer. Bytes arrive as fractions of 255.
void PointAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

}  // namespace Platform::Gl
