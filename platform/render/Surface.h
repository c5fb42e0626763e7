#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace Platform {

/// Patterns are laid out in world units from a solid's middle, so they keep their size however it is stretched.
enum class Pattern {
    None,
    Checker,
    Stripes,  ///< Diagonal.
    Dots,
    Chevrons,  ///< Pointing along +z on top, and up on the sides.
    Bands,     ///< Level on the sides, and across z on top.
    Bricks,
    Windows,  ///< On the sides only.
    Swirls,   ///< Soft, for lava and water.
};

/// How a solid looks.
struct Surface {
    Color color;  ///< An alpha below 1 makes it see-through; it then casts no shadow.
    Pattern pattern = Pattern::None;
    Color patternColor{1.f, 1.f, 1.f, 0.16f};  ///< Laid over `color` as far as its alpha says.
    float patternSize = 1.f;                   ///< World units across one square, stripe or dot.
    Vector2 scroll;                            ///< World units a second by which the pattern drifts.
    float glow = 0.f;                          ///< From 0, lit by the sun, to 1, shining in its own colour.
    float patternGlow = 0.f;                   ///< The same for the pattern alone: lit windows in a dark wall.
    float gloss = 0.15f;                       ///< Strength of the sun's highlight.
};

}  // namespace Platform
