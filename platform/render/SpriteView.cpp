/*
 * Draws a sprite through an overlay, over a rectangle taken from the sprite's own bounds.
 */
#include "platform/render/SpriteView.h"

#include "platform/fields/Fields.h"
#include "platform/render/Overlay.h"
#include "platform/render/Sprite.h"

namespace Platform {

const Registration<SpriteView> kRegistration;

void SpriteView::Describe(Fields<SpriteView>& fields) {
    fields.Base<FlatRenderer>();
    fields.Add("_sprite", &SpriteView::_sprite);
}

Rect SpriteView::area() const {
    // Those bounds are already measured from the pivot, so no offset is added. Without a sprite
    // the rectangle is the default one.
    return _sprite ? Rect::Between(Vector2{_sprite->bounds().min}, Vector2{_sprite->bounds().max}) : Rect{};
}

void SpriteView::DrawOn(Overlay& overlay, const Color& color) const {
    overlay.Draw({.rect = area(), .color = color, .sprite = _sprite.get()});
}

}  // namespace Platform
