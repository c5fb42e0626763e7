/*
 * Binds an offscreen framebuffer and rebuilds its storage when the requested format differs from
 * the last one. With an unchanged format the earlier contents remain; after a change they are
 * undefined until cleared or drawn.
 */
#include "platform/render/private/RenderTarget.h"

namespace Platform {

void RenderTarget::Bind(const Format& format) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (format == _format) {
        return;
    }
    _format = format;
    const auto attach = [&](const Gl::Renderbuffer& buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_color, format.color, GL_COLOR_ATTACHMENT0);
    if (format.hasDepth) {
        attach(_depth ? *_depth : _depth.emplace(), GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    } else {
        // Without depth the attachment is removed too, since all attachments must agree in sample
        // count.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        _depth.reset();
    }
}

}  // namespace Platform
