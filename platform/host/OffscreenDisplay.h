#pragma once

#include <memory>

#include "platform/render/Painter.h"

namespace Platform {

/// Draws with the game's own renderer where there is no display, for scripts, tests and tools. One at a time.
///
///     OffscreenDisplay display;
///     display.Draw();
///     display.Read().SavePng("shot.png");
class OffscreenDisplay {
public:
    /// Throws when OpenGL is not available.
    OffscreenDisplay();
    ~OffscreenDisplay();

    /// What the screen shows now.
    void Draw(PictureQuality quality = PictureQuality::Smooth);
    void Draw(const Painter::Picture& picture);

    // Of what was last drawn.
    Bitmap Read() const;
    const DrawStats& stats() const;

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

}  // namespace Platform
