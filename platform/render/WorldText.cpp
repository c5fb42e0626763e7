/*
 * Keeps a string and its style, and lays the text out when its area or its drawing is asked for.
 * Setters need not touch the layout, since each request passes it the current text and size.
 */
#include "platform/render/WorldText.h"

#include "platform/fields/Fields.h"
#include "platform/render/Overlay.h"

namespace Platform {

const Registration<WorldText> kRegistration;

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Base<FlatRenderer>();
    fields.Add("_text", &WorldText::_text);
    fields.Add("_size", &WorldText::_size);
    fields.Add("_outline", &WorldText::_outline);
    fields.Add("_outlineColor", &WorldText::_outlineColor);
}

const TextLayout& WorldText::layout() const {
    _layout.Set(_text, {.size = _size});
    return _layout;
}

Rect WorldText::area() const {
    return Rect::Between(-layout().extent() / 2.f, layout().extent() / 2.f);
}

void WorldText::DrawOn(Overlay& overlay, const Color& color) const {
    // A size of 2 with a share of 0.11 gives an outline 0.22 wide.
    overlay.DrawText(layout(), {}, {.color = color, .outlineColor = _outlineColor, .outlineWidth = _outline * _size});
}

}  // namespace Platform
