#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Ref.h"
#include "platform/render/Painter.h"
#include "platform/render/Photographer.h"

namespace Platform {

class Camera;

/// Gathers what the screen shows now: the world through the main camera, and the UI over it.
class ScreenComposer {
public:
    /// What the picture points at lasts until the next call. Behind a veil over the whole screen that hides most of
    /// what lies under it, the world is drawn coarse, whatever `quality` says; behind a thicker one, the last picture
    /// of it is shown again.
    Painter::Picture Compose(PictureQuality quality);

private:
    struct CoarseWorld {
        int64_t frame = 0;
        Ref<Camera> camera;
        float cover = 0.f;
    };

    Photographer _photographer;
    Overlay _overlay;
    std::optional<CoarseWorld> _coarseWorld;  ///< Of the last picture, when that showed the world coarse.
};

}  // namespace Platform
