#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace Platform {

class Texture;

struct TextFormat {
    float size = 32.f;              ///< The height of a line, in the units of whatever holds the text.
    Vector2 alignment{0.5f, 0.5f};  ///< Within the box: (0, 0) is bottom left and (1, 1) top right.
    float lineSpacing = 1.15f;      ///< From one line to the next, in sizes.
    float letterSpacing = 0.f;      ///< Added between letters, in sizes.
    bool wraps = false;             ///< Breaks lines at spaces to keep within the box's width.
    bool shrinksToFit = false;      ///< Lowers the size until the text fits the box.

    bool operator==(const TextFormat&) const = default;
};

/// UTF-8 text set in the game's font, ready for `Overlay::DrawText`. It understands line feeds and
/// `<color=#RRGGBB>…</color>`, and needs no graphics context. Keep it between frames: setting what it already holds
/// costs a comparison.
class TextLayout {
public:
    struct Letter {
        const Texture* picture = nullptr;
        Rect quad;  ///< From the box's bottom-left corner.
        std::optional<Color> color;
    };

    /// The text as it is read, without its colour tags.
    static std::string WithoutTags(std::string_view text);

    /// With a box of no size, the text is aligned around that point.
    void Set(std::string_view text, const TextFormat& format, const Vector2& box = {});

    /// What the lines take up, which may be more than the box.
    Vector2 extent() const { return _extent; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    /// The format's size, or less when the text was shrunk to fit.
    float size() const { return _size; }
    const std::vector<Letter>& letters() const { return _letters; }

private:
    struct Character {
        char32_t code = 0;
        float advance = 0.f;  ///< In sizes.
        std::optional<Color> color;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.f;
    };

    void ReadCharacters();
    void BreakLines();
    void PlaceLetters();

    std::string _text;
    TextFormat _format;
    Vector2 _box;
    float _size = 0.f;
    Vector2 _extent;
    std::vector<Character> _characters;
    std::vector<Line> _lines;
    std::vector<Letter> _letters;
};

}  // namespace Platform
