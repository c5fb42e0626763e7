#pragma once

#include "platform/render/DrawStats.h"
#include "platform/render/Overlay.h"
#include "platform/render/private/Atlas.h"

namespace Platform {

/// Draws overlays, on the screen or in the world.
class OverlayPass {
public:
    OverlayPass();

    /// Before the first picture, so that the atlas is made large enough at once.
    void FitScreen(Vector2Int screen) { _atlas.FitScreen(screen); }

    /// Blends the overlay over the bound target, under whatever depth and stencil tests are set.
    void Draw(const Overlay& overlay, const Matrix& toClipSpace, DrawStats& stats);

private:
    void Flush(DrawStats& stats);

    Gl::Program _program;
    Gl::VertexArray _layout;
    Gl::Buffer _buffer;
    Atlas _atlas;
    std::vector<Overlay::Vertex> _pending;  ///< With their texture coordinates moved into the atlas.
};

}  // namespace Platform
