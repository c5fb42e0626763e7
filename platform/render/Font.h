#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace Platform {

/// The game's typeface. Lengths are in ems: multiply them by the text's size.
///
/// A glyph's picture holds the distance to its edge rather than its coverage, so one picture gives sharp letters and
/// outlines at every size.
class Font {
public:
    static constexpr float kReach = 0.22f;  ///< The pictures hold distances this far to either side of the edge.

    struct Glyph {
        float advance = 0.f;
        Rect quad;                         ///< Where the picture goes, from the pen on the baseline.
        std::unique_ptr<Texture> picture;  ///< Null for a glyph without ink.
    };

    /// Reads the font that is installed with the game, or else the system's copy. Throws when there is neither.
    Font();
    ~Font();

    static Font& current();

    /// The result lasts as long as the font.
    const Glyph& GlyphFor(char32_t character);
    float capHeight() const { return _capHeight; }

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _capHeight = 0.f;
};

}  // namespace Platform
