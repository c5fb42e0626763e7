#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/Painter.h"
#include "platform/render/Photographer.h"

namespace Platform {

/// Gathers what the screen shows now: the world through the main camera, and the UI over it.
class ScreenComposer {
public:
    /// What the picture points at lasts until the next call. Behind a veil over the whole screen that hides most of
    /// what lies under it, the world is drawn coarse, whatever `quality` says; behind a thicker one, the last picture
    /// of it is shown again.
    Painter::Picture Compose(PictureQuality quality);

private:
    Photographer _photographer;
    Overlay _overlay;
    std::optional<int64_t> _coarseWorldFrame;  ///< Of the last picture, when that showed the world coarse.
};

}  // namespace Platform
