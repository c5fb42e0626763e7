/*
 * Lays text out in three steps: it reads characters with their colours, breaks them into lines,
 * then places a quad for each glyph that has a picture. Advances are kept as shares of the size,
 * so shrinking only repeats the line breaking. Letters are placed last, once the size and extent
 * are settled.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <bit>

#include "platform/render/Font.h"

namespace Platform {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;  ///< Text is never shrunk below this share of its size.

struct ColorTag {
    std::optional<Color> color;  ///< None for the tag that closes.
};

/// Takes a colour tag off the front of `text`, if one stands there.
std::optional<ColorTag> TakeTag(std::string_view& text) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    if (text.starts_with(kClose)) {
        text.remove_prefix(kClose.size());
        return ColorTag{};
    }
    // A tag without its end, or with a colour that does not parse, stays in the text and is read
    // as plain characters.
    if (const size_t end = text.starts_with(kOpen) ? text.find('>') : text.npos; end != text.npos) {
        if (const std::optional<Color> color = Color::Parse(text.substr(kOpen.size(), end - kOpen.size()))) {
            text.remove_prefix(end + 1);
            return ColorTag{color};
        }
    }
    return std::nullopt;
}

/// Takes one UTF-8 character off the front of `text`. A broken one reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, 2 to 4 for a longer character, and 1
    // for a stray continuation byte.
    const size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return length == 0 ? lead : U'?';
    }
    // For the bytes E2 82 AC the mask is 0x0F, and the code grows from 0x2 through 0x82 to 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const char next : text.substr(1, length - 1)) {
        code = code << 6 | (next & 0x3Fu);
    }
    text.remove_prefix(length);
    return code;
}

}  // namespace

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (!TakeTag(text)) {
            // Copying single bytes is enough, as `<` never occurs inside a longer UTF-8 character.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

void TextLayout::Set(std::string_view text, const TextFormat& format, const Vector2& box) {
    // Breaking lines leaves at least one, so no lines means that nothing has been set yet, even if
    // the text is empty.
    if (!_lines.empty() && text == _text && format == _format && box == _box) {
        return;
    }
    _text = text;
    _format = format;
    _box = box;
    _size = format.size;
    ReadCharacters();
    BreakLines();
    // The height of a single line never counts as overflow.
    const auto overflows = [&] { return _extent.x > box.x || (lineCount() > 1 && _extent.y > box.y); };
    while (format.shrinksToFit && overflows() && _size > format.size * kSmallestShare) {
        _size *= kShrinkStep;
        BreakLines();
    }
    PlaceLetters();
}

void TextLayout::ReadCharacters() {
    _characters.clear();
    // A stack, so that closing an inner colour brings back the outer one. A surplus closing tag is
    // ignored.
    std::vector<Color> openColors;
    for (std::string_view rest = _text; !rest.empty();) {
        if (const std::optional<ColorTag> tag = TakeTag(rest)) {
            if (tag->color) {
                openColors.push_back(*tag->color);
            } else if (!openColors.empty()) {
                openColors.pop_back();
            }
            continue;
        }
        const char32_t code = TakeCharacter(rest);
        _characters.push_back({code, Font::current().GlyphFor(code).advance + _format.letterSpacing,
                               openColors.empty() ? std::nullopt : std::optional(openColors.back())});
    }
}

void TextLayout::BreakLines() {
    _lines.clear();
    Line line;
    std::optional<Line> upToLastSpace;
    const auto finish = [&](const Line& finished, size_t next) {
        // Must come first: `finished` refers to `line` or `upToLastSpace`, which are both
        // overwritten next.
        _lines.push_back(finished);
        line = {next, next, 0.f};
        upToLastSpace.reset();
    };
    while (line.end < _characters.size()) {
        const Character& character = _characters[line.end];
        const float width = line.width + character.advance * _size;
        if (character.code == U' ') {
            // Taken before the space is added, so a line broken here neither holds nor measures
            // it.
            upToLastSpace = line;
        }
        if (character.code == U'\n') {
            // A line always accepts its first character, however wide, or the loop would never
            // advance.
            finish(line, line.end + 1);
        } else if (!_format.wraps || width <= _box.x || line.end == line.begin) {
            line = {line.begin, line.end + 1, width};
        } else if (upToLastSpace) {
            // Goes back to just after the space. At size 1, with advances of 1 and a box 4 wide,
            // "ab cd" overflows at `d`, ends the line "ab" and resumes at `c`.
            finish(*upToLastSpace, upToLastSpace->end + 1);
        } else if (_format.shrinksToFit) {
            line = {line.begin, line.end + 1, width};  // Better a smaller word than a broken one.
        } else {
            finish(line, line.end);
        }
    }
    _lines.push_back(line);

    // The first line counts one size and each further one the spacing: 3 lines of size 10 at 1.15
    // take 33.
    _extent = {0.f, _size * (1.f + _format.lineSpacing * static_cast<float>(lineCount() - 1))};
    for (const Line& each : _lines) {
        _extent.x = std::max(_extent.x, each.width);
    }
}

void TextLayout::PlaceLetters() {
    _letters.clear();
    Font& font = Font::current();
    // Capitals stand in the middle of their line, which is what looks centred on a button.
    const float top = (_box.y - _extent.y) * _format.alignment.y + _extent.y;
    // The baseline of the first line: with size 10 and capitals 0.7 high it lies 8.5 below the
    // top, leaving 1.5 above and below them.
    Vector2 pen{0.f, top - _size * (1.f + font.capHeight()) / 2.f};
    for (const Line& line : _lines) {
        pen.x = (_box.x - line.width) * _format.alignment.x;
        for (size_t index = line.begin; index < line.end; ++index) {
            const Character& character = _characters[index];
            const Font::Glyph& glyph = font.GlyphFor(character.code);
            if (glyph.picture) {
                const Rect quad = Rect::Between(pen + glyph.quad.min() * _size, pen + glyph.quad.max() * _size);
                _letters.push_back({glyph.picture.get(), quad, character.color});
            }
            pen.x += character.advance * _size;
        }
        pen.y -= _size * _format.lineSpacing;
    }
}

}  // namespace Platform
