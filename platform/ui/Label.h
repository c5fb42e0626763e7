#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace Platform {

/// Text in the game's font. It understands line feeds and `<color=#RRGGBB>…</color>`.
class Label final : public Graphic {
public:
    static void Describe(Fields<Label>& fields);

    const std::string& text() const { return _text; }
    /// Copies into the storage that it has, so a text no longer than any before costs no memory.
    void SetText(std::string_view text) { _text.assign(text); }

    void SetFontSize(float size) { _fontSize = size; }

    /// How it is set when nothing caps its size.
    TextFormat format() const;
    /// Keeps it at this size or below, whatever its font size. `SharedTextSize` uses this.
    void SetLargestSize(float size) { _largestSize = size; }

    void Draw(Overlay& overlay, const Rect& rect, const Color& tint) const override;

    /// The box that its letters cover when it is drawn in `rect`, in the same frame, leaving out their outline. Empty
    /// when no letter has ink.
    Rect InkIn(const Rect& rect) const;

private:
    const TextLayout& LaidOutIn(const Vector2& box) const;

    std::string _text;
    float _fontSize = 32.f;
    Vector2 _alignment{0.5f};  ///< (0, 0) is bottom left and (1, 1) top right.
    bool _wraps = false;
    bool _shrinksToFit = false;
    float _outline = 0.f;  ///< Its width as a fraction of the font size; 0.2 at most.
    float _shadow = 0.f;   ///< The outline is drawn again this fraction of the font size further down.
    Color _outlineColor{0.f, 0.f, 0.f};
    Color _plate{0.f, 0.f, 0.f, 0.f};  ///< Of a lozenge behind the text, as wide as the text needs.
    float _largestSize = std::numeric_limits<float>::max();
    mutable TextLayout _layout;
};

}  // namespace Platform
