/*
 * Composes the current screen, or takes a ready picture, and paints it offscreen, from where
 * `Read` fetches the pixels.
 */
#include "platform/host/OffscreenDisplay.h"

#include "platform/host/private/GlWindow.h"
#include "platform/host/private/ScreenComposer.h"

namespace Platform {

// The order matters: the context is built before the painter that draws with it, and destroyed
// after it.
struct OffscreenDisplay::Parts {
    GlWindow context{GlWindow::Kind::Offscreen, {16, 16}};
    Painter painter;
    ScreenComposer composer;
};

OffscreenDisplay::OffscreenDisplay() : _parts(std::make_unique<Parts>()) {}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Draw(PictureQuality quality) {
    Draw(_parts->composer.Compose(quality));
}

void OffscreenDisplay::Draw(const Painter::Picture& picture) {
    _parts->painter.PaintOffscreen(picture);
}

Bitmap OffscreenDisplay::Read() const {
    return _parts->painter.ReadOffscreen();
}

const DrawStats& OffscreenDisplay::stats() const {
    return _parts->painter.stats();
}

}  // namespace Platform
