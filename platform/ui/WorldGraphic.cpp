/*
 * Draws the graphic that sits on the same object into the world: `OnWake` finds it and `DrawOn`
 * has it fill `area()`, which is centred on the object.
 */
#include "platform/ui/WorldGraphic.h"

#include "platform/fields/Fields.h"
#include "platform/ui/Graphic.h"

namespace Platform {

const Registration<WorldGraphic> kRegistration;

void WorldGraphic::Describe(Fields<WorldGraphic>& fields) {
    fields.Base<FlatRenderer>();
    fields.Add("_size", &WorldGraphic::_size);
}

void WorldGraphic::OnWake() {
    _graphic = GetComponent<Graphic>();
}

void WorldGraphic::DrawOn(Overlay& overlay, const Color& color) const {
    // Without a graphic nothing is drawn.
    if (_graphic) {
        _graphic->Draw(overlay, area(), color);
    }
}

}  // namespace Platform
