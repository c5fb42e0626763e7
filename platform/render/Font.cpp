/*
 * Loads one typeface through FreeType and builds glyphs on demand, caching them by character.
 * GlyphFor measures the outline and fixes a texel-aligned rectangle; the texture's callback later
 * paints that rectangle as a distance field. Both steps load the character into the face's single
 * glyph slot.
 */
#include "platform/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/render/private/DistanceField.h"

namespace Platform {
namespace {

constexpr int kTexelsPerEm = 64;
constexpr int kSamplesPerTexel = 3;  ///< Each way. The outline is filled this much finer than the picture is kept.
constexpr float kSamplesPerEm = kTexelsPerEm * kSamplesPerTexel;
constexpr int kSubunits = 64;  ///< FreeType counts in 64ths of a sample.
constexpr float kEmsPerSubunit = 1.f / (kSamplesPerEm * kSubunits);

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also frees the face opened from it.
    ~Face() { FT_Done_FreeType(library); }

    // The slot belongs to the face and is overwritten by the next load, so callers use it at once
    // or copy from it.
    FT_GlyphSlot Load(char32_t character) const {
        if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            throw std::runtime_error("the font file is damaged");
        }
        return face->glyph;
    }

    /// `origin` is the picture's bottom-left corner, in texels from the pen.
    Bitmap Paint(char32_t character, const Vector2Int& origin, const Vector2Int& size) const {
        const Vector2Int samples = size * kSamplesPerTexel;
        // The buffer must start at zero, because FreeType draws the outline over what is there.
        std::vector<uint8_t> coverage(samples.x * samples.y);
        FT_Bitmap target{};
        target.width = samples.x;
        target.rows = samples.y;
        target.pitch = samples.x;
        target.buffer = coverage.data();
        target.num_grays = 256;
        target.pixel_mode = FT_PIXEL_MODE_GRAY;

        FT_Outline& outline = Load(character)->outline;
        // Moves the picture's corner to zero in FreeType's units: an origin of -10 texels gives a
        // shift of 10 * 3 * 64 = 1920.
        const Vector2Int shift = -origin * kSamplesPerTexel * kSubunits;
        FT_Outline_Translate(&outline, shift.x, shift.y);
        FT_Outline_Get_Bitmap(library, &outline, &target);
        return MakeDistanceField(coverage, size, kSamplesPerTexel, kReach * kTexelsPerEm);
    }
};

Font::Font() : _face(std::make_unique<Face>()) {
    const std::string installed = Paths::current().assets + "/Fonts/" FONT_FILE_NAME;
    if (FT_Init_FreeType(&_face->library) != 0 ||
        (FT_New_Face(_face->library, installed.c_str(), 0, &_face->face) != 0 &&
         FT_New_Face(_face->library, FONT_FILE, 0, &_face->face) != 0)) {
        throw std::runtime_error(installed + ": cannot read the font");
    }
    // One em is 64 * 3 = 192 samples, or 12288 subunits, so a height of 6144 reads as 0.5 em.
    FT_Set_Pixel_Sizes(_face->face, 0, static_cast<FT_UInt>(kSamplesPerEm));
    _capHeight = static_cast<float>(_face->Load(U'H')->metrics.horiBearingY) * kEmsPerSubunit;
}

// Defined here because destroying the pointer needs the complete Face.
Font::~Font() = default;

Font& Font::current() {
    return RunState<Font>::Get();
}

const Font::Glyph& Font::GlyphFor(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) {
        return known->second;
    }
    // Loading comes before the map entry is made, so a failed load leaves no empty glyph in the
    // cache.
    const FT_Glyph_Metrics metrics = _face->Load(character)->metrics;
    const auto ems = [](FT_Pos length) { return static_cast<float>(length) * kEmsPerSubunit; };
    Glyph& glyph = _glyphs[character];
    glyph.advance = ems(metrics.horiAdvance);
    if (metrics.width > 0 && metrics.height > 0) {
        // The margin of kReach on each side leaves room for the distances outside the edge.
        const Vector2 low = Vector2{ems(metrics.horiBearingX), ems(metrics.horiBearingY - metrics.height)} - kReach;
        const Vector2 high = Vector2{ems(metrics.horiBearingX + metrics.width), ems(metrics.horiBearingY)} + kReach;
        // Rounds outwards to whole texels: a left edge at -0.22 em is -14.08 texels and becomes
        // -15. The quad is taken from the rounded corners, so it matches the picture exactly.
        const Vector2Int origin{std::floor(low.x * kTexelsPerEm), std::floor(low.y * kTexelsPerEm)};
        const Vector2Int end{std::ceil(high.x * kTexelsPerEm), std::ceil(high.y * kTexelsPerEm)};
        const Vector2Int size = end - origin;
        glyph.quad = Rect::Between(Vector2{origin} / float{kTexelsPerEm}, Vector2{end} / float{kTexelsPerEm});
        // The callback holds this font's address, so it must not run after the font is gone.
        glyph.picture = std::make_unique<Texture>(size.x, size.y, 0, 0, [this, character, origin, size](int) {
            return _face->Paint(character, origin, size);
        });
    }
    return glyph;
}

}  // namespace Platform
