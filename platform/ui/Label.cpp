/*
 * Draws text over its plate and measures the box of its letters. Both start from `LaidOutIn`, so
 * for the same rectangle the measured box fits the drawn text. Sizes here come from the finished
 * layout and not from `_fontSize`, so plate, outline and shadow follow text that was capped or
 * shrunk.
 */
#include "platform/ui/Label.h"

#include <limits>

#include "platform/fields/Fields.h"
#include "platform/render/Font.h"
#include "platform/render/Overlay.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

const Registration<Label> kRegistration;

}  // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Base<Graphic>();
    fields.Add("_text", &Label::_text);
    fields.Add("_fontSize", &Label::_fontSize);
    fields.Add("_alignment", &Label::_alignment);
    fields.Add("_wraps", &Label::_wraps);
    fields.Add("_shrinksToFit", &Label::_shrinksToFit);
    fields.Add("_outline", &Label::_outline);
    fields.Add("_shadow", &Label::_shadow);
    fields.Add("_outlineColor", &Label::_outlineColor);
    fields.Add("_plate", &Label::_plate);
    fields.Method("SetText", &Label::SetText);
}

void Label::Draw(Overlay& overlay, const Rect& rect, const Color& tint) const {
    const TextLayout& layout = LaidOutIn(rect.size());
    // The spare room is shared out by alignment: text 120 wide in a box of 200 starts 40 in at
    // 0.5, and 80 in at 1.
    const Vector2 corner = rect.min() + (rect.size() - layout.extent()) * _alignment;
    // At a laid-out size of 40 the plate reaches 40 past the text at the sides and 22 above and
    // below.
    const Vector2 margin = Vector2{1.f, 0.55f} * layout.size();
    overlay.Draw({.rect = Rect::Between(corner - margin, corner + layout.extent() + margin),
                  .color = _plate * tint,
                  .radius = 1.1f * layout.size()});
    overlay.DrawText(layout, rect.min(),
                     {.color = color() * tint,
                      .outlineColor = _outlineColor,
                      .outlineWidth = _outline * layout.size(),
                      .shadowOffset = {0.f, -_shadow * layout.size()}});
}

Rect Label::InkIn(const Rect& rect) const {
    const TextLayout& layout = LaidOutIn(rect.size());
    // A letter's picture reaches past its ink, to hold the distances that outlines are drawn from.
    const float reach = Font::kReach * layout.size();
    if (layout.letters().empty()) {
        return {};
    }
    // Starts inside out, so the first letter sets both corners. Without the test for no letters,
    // this inverted box would be the result.
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    for (const TextLayout::Letter& letter : layout.letters()) {
        // A quad from 10 to 50 with a reach of 6 counts as 16 to 44.
        low = {std::min(low.x, letter.quad.x + reach), std::min(low.y, letter.quad.y + reach)};
        high = {std::max(high.x, letter.quad.max().x - reach), std::max(high.y, letter.quad.max().y - reach)};
    }
    return Rect::Between(rect.min() + low, rect.min() + high);
}

TextFormat Label::format() const {
    return {.size = _fontSize, .alignment = _alignment, .wraps = _wraps, .shrinksToFit = _shrinksToFit};
}

const TextLayout& Label::LaidOutIn(const Vector2& box) const {
    TextFormat capped = format();
    capped.size = std::min(capped.size, _largestSize);
    // There is one layout per label, so a later call with another box may change what an earlier
    // reference shows. Finish with one before asking for the next.
    _layout.Set(_text, capped, box);
    return _layout;
}

}  // namespace Platform
