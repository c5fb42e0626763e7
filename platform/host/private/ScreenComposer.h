#pragma once

#include "platform/render/Painter.h"
#include "platform/render/Photographer.h"

namespace Platform {

/// Gathers what the screen shows now: the world through the main camera, and the UI over it.
class ScreenComposer {
public:
    /// What the picture points at lasts until the next call.
    Painter::Picture Compose(PictureQuality quality);

private:
    Photographer _photographer;
    Overlay _overlay;
};

}  // namespace Platform
