#pragma once

#include <optional>

#include "platform/math/Vector.h"
#include "platform/render/private/Gl.h"

namespace Platform {

/// Somewhere to draw other than the window, with depth and stencil unless it only takes finished pictures.
class RenderTarget {
public:
    struct Format {
        Vector2Int size;
        GLenum color = GL_RGBA8;
        int samples = 0;
        bool hasDepth = true;

        bool operator==(const Format&) const = default;
    };

    /// Makes it the target. Its storage is replaced when the format differs from the last one.
    void Bind(const Format& format);
    GLuint framebuffer() const { return _framebuffer; }

private:
    Format _format;
    Gl::Framebuffer _framebuffer;
    Gl::Renderbuffer _color;
    std::optional<Gl::Renderbuffer> _depth;
};

}  // namespace Platform
