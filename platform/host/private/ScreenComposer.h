#pragma once

#include "platform/render/Painter.h"
#include "platform/render/Photographer.h"

namespace Platform {

/// Gathers what the screen shows now: the world through the main camera, and the UI over it.
class ScreenComposer {
public:
    /// What the picture points at lasts until the next call. Behind a veil over the whole screen that hides most of
    /// what lies under it, the world is drawn coarse, whatever `quality` says.
    Painter::Picture Compose(PictureQuality quality);

private:
    Photographer _photographer;
    Overlay _overlay;
};

}  // namespace Platform
