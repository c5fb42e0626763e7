#pragma once

#include <memory>
#include <string>

#include "platform/core/RunState.h"
#include "platform/math/Vector.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawStats.h"

namespace Platform {

class DrawList;
class Overlay;

/// How much a picture of the world may cost. What lies over it is always drawn in full.
enum class PictureQuality {
    Coarse,  ///< Fewer pixels, stretched.
    Plain,
    Smooth,  ///< Four samples a pixel.
};

/// What the latest picture of this run was drawn with, for whoever shows diagnostics.
struct LastPicture {
    std::string device;  ///< Empty until something has been drawn.
    PictureQuality quality = PictureQuality::Smooth;
    DrawStats stats;

    static LastPicture& current() { return RunState<LastPicture>::Get(); }
};

/// Turns a draw list and an overlay into pixels. This is the only class that needs OpenGL: make, use and destroy it
/// while one context is current.
class Painter {
public:
    struct Picture {
        Vector2Int size;
        const DrawList* world = nullptr;  ///< Without one, the background is a flat dark blue.
        const Overlay* overlay = nullptr;
        PictureQuality quality = PictureQuality::Smooth;
        bool hasSky = true;  ///< Without it, the background of the world is transparent.
        /// The world lies so deep under the overlay that the coarse picture of it painted last, if that was the
        /// picture before this one and has this size, can stand for it.
        bool mayReuseWorld = false;
    };

    /// Throws when the driver cannot run the shaders, as does the first picture of a world.
    Painter();
    ~Painter();

    void PaintWindow(const Picture& picture);
    /// Paints into memory that `ReadOffscreen` fetches, and waits until that is done.
    void PaintOffscreen(const Picture& picture);
    Bitmap ReadOffscreen() const;

    /// True when the processor does the drawing, for want of a graphics card.
    bool isSoftware() const;

    /// Of the last picture.
    const DrawStats& stats() const;

private:
    struct Passes;

    std::unique_ptr<Passes> _passes;
};

}  // namespace Platform
