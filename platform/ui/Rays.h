#pragma once

#include "platform/ui/Graphic.h"

namespace Platform {

/// Beams of light from the middle of its rectangle, fading out towards its edge. Only the beams are drawn, so a glow
/// behind something costs the pixels that it lights and no more.
class Rays final : public Graphic {
public:
    static void Describe(Fields<Rays>& fields);

    void Draw(Overlay& overlay, const Rect& rect, const Color& tint) const override;

private:
    int _count = 12;      ///< Evenly round, the first straight up.
    float _width = 16.f;  ///< Of each, in degrees.
};

}  // namespace Platform
