/*
 * Turns the fields of an image into up to three panels, drawn from back to front: shadow, lip,
 * face. Fit adjusts the face first, then the fill trims it, and the other two are copied from the
 * result, so all three share one outline.
 */
#include "platform/ui/Image.h"

#include "platform/fields/Fields.h"
#include "platform/render/Overlay.h"
#include "platform/render/Sprite.h"

namespace Platform {
namespace {

const Registration<Image> kRegistration;

constexpr Color kLipShade{0.68f, 0.7f, 0.8f};
constexpr Color kShadowColor{0.08f, 0.1f, 0.28f, 0.3f};

Rect CentredIn(const Rect& outer, const Vector2& size) {
    return Rect::Between(outer.center() - size / 2.f, outer.center() + size / 2.f);
}

void ApplyFill(Panel& panel, FillMethod method, float amount, bool isReversed) {
    if (method != FillMethod::Bar) {
        // The cast needs each method but `Bar` to have the same number in `Fill::Method`.
        panel.fill = {static_cast<Fill::Method>(method), amount, isReversed};
        return;
    }
    Rect& rect = panel.rect;
    const float ends = std::min({2.f * panel.radius, rect.height, rect.width});
    // With a radius of 10, a bar 200 by 20 has ends of 20, so a fill of 0.5 is 110 wide. A tiny
    // fill still shows about 20; only 0 or less shows nothing.
    const float width = amount > 0.f ? Lerp(ends, rect.width, amount) : 0.f;
    rect.x += isReversed ? rect.width - width : 0.f;
    rect.width = width;
}

/// The same shape in one colour, further down.
Panel Underlay(Panel panel, float drop, const Color& color) {
    panel.rect.y -= drop;
    panel.color = color;
    // Otherwise the copy would keep the face's bottom colour and not be of one colour.
    panel.bottomColor.reset();
    return panel;
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Add("_sprite", &Image::_sprite);
    fields.Add("_fit", &Image::_fit);
    fields.Add("_borderScale", &Image::_borderScale);
    fields.Add("_shade", &Image::_shade);
    fields.Add("_radius", &Image::_radius);
    fields.Add("_stroke", &Image::_stroke);
    fields.Add("_softness", &Image::_softness);
    fields.Add("_lip", &Image::_lip);
    fields.Add("_shadow", &Image::_shadow);
    fields.Add("_fill", &Image::_fill);
    fields.Add("_fillMethod", &Image::_fillMethod);
    fields.Add("_isFillReversed", &Image::_isFillReversed);
    fields.Method("SetFill", &Image::SetFill);
}

void Image::Draw(Overlay& overlay, const Rect& rect, const Color& tint) const {
    const Color top = color() * tint;
    Panel panel{.rect = rect,
                .color = top,
                .bottomColor = top * _shade,
                .radius = _radius,
                .stroke = _stroke,
                .softness = _softness,
                .sprite = _sprite.get(),
                .borderScale = _borderScale};
    // Nine-slicing needs the whole rectangle, and an empty one would lead to a division by zero
    // below.
    if (_sprite && _fit != ImageFit::Stretch && _borderScale <= 0.f && !rect.isEmpty()) {
        const Vector2 zoom = rect.size() / _sprite->size();
        if (_fit == ImageFit::Inside) {
            // A picture of 100 by 50 in a square of 200 has a zoom of (2, 4): `Inside` makes it
            // 200 by 100, while `Cover` shows the middle half of its width.
            panel.rect = CentredIn(rect, _sprite->size() * std::min(zoom.x, zoom.y));
        } else {
            panel.uv = CentredIn(panel.uv, zoom / std::max(zoom.x, zoom.y));
        }
    }
    ApplyFill(panel, _fillMethod, _fill, _isFillReversed);

    if (_shadow > 0.f) {
        Panel shadow = Underlay(panel, _lip + _shadow, kShadowColor.WithAlpha(kShadowColor.a * top.a));
        shadow.softness = _sprite ? 0.f : 2.f * _shadow;
        overlay.Draw(shadow);
    }
    if (_lip > 0.f) {
        overlay.Draw(Underlay(panel, _lip, top * _shade * kLipShade));
    }
    overlay.Draw(panel);
}

}  // namespace Platform
