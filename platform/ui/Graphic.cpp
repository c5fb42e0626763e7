/*
 * Gives drawable components their common fields and reports, at start, an object without a
 * rectangle to draw in.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Log.h"
#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"

namespace Platform {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("_color", &Graphic::_color);
    fields.Add("_isTarget", &Graphic::_isTarget);
    fields.Method("SetAlpha", &Graphic::SetAlpha);
}

Ref<UiRect> Graphic::uiRect() const {
    // Looked up on each call and not kept; null when the object has no `UiRect`.
    return GetComponent<UiRect>();
}

void Graphic::OnStart() {
    if (!uiRect()) {
        Log::Error("{}: cannot be drawn without a UiRect on the same object", Path());
    }
}

}  // namespace Platform
