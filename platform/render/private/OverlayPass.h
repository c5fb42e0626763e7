#pragma once

#include <array>
#include <span>

#include "platform/render/DrawStats.h"
#include "platform/render/Overlay.h"
#include "platform/render/private/Atlas.h"

namespace Platform {

/// Draws overlays, on the screen or in the world.
///
/// Reading the picture is much of what a pixel of an overlay costs without a graphics card, and most pixels are plain
/// shapes that need none, so those are drawn by a program that reads nothing. Triangles keep the order they were given
/// wherever they cover the same part of the screen; elsewhere plain ones go first, so that an overlay takes a few
/// calls rather than one for every change between a shape and a picture.
class OverlayPass {
public:
    OverlayPass();

    /// Before the first picture, so that the atlas is made large enough at once.
    void FitScreen(Vector2Int screen) { _atlas.FitScreen(screen); }

    /// Blends the overlay over the bound target, under whatever depth and stencil tests are set.
    void Draw(const Overlay& overlay, const Matrix& toClipSpace, DrawStats& stats);

private:
    /// Where a run lies on the screen, and the batch it went into.
    struct Placed {
        Rect bounds;
        size_t batch = 0;
    };

    /// The batch that keeps the run above everything drawn before it that it overlaps.
    std::vector<Overlay::Vertex>& BatchFor(std::span<const Overlay::Vertex> run, bool hasPicture);
    Rect ScreenBounds(std::span<const Overlay::Vertex> run) const;
    void Flush(DrawStats& stats);

    std::array<Gl::Program, 2> _programs;  ///< For plain shapes, and for pictures.
    Gl::VertexArray _layout;
    Gl::Buffer _buffer;
    Atlas _atlas;
    Matrix _toClipSpace{1.f};
    /// In the order drawn; the even ones are plain. Each holds its triangles with their texture coordinates moved
    /// into the atlas.
    std::vector<std::vector<Overlay::Vertex>> _batches;
    std::vector<Placed> _placed;  ///< Since the last flush.
};

}  // namespace Platform
