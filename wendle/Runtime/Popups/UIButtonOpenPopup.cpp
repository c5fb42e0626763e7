/*
 * Each click makes a new popup from the template in `_popup`. `SpawnPopup` raises
 * `eventSpawnPopup` before it calls the subclass hook, so listeners see the popup first, and the
 * caller gets it last.
 */
#include "wendle/Runtime/Popups/UIButtonOpenPopup.h"

#include "platform/fields/Fields.h"
#include "wendle/Runtime/Popups/PopupManager.h"

namespace Wendle {

using namespace Platform;

const Registration<UIButtonOpenPopup> kRegistration;

void UIButtonOpenPopup::Describe(Fields<UIButtonOpenPopup>& fields) {
    fields.Add("_popup", &UIButtonOpenPopup::_popup);
}

Ref<Popup> UIButtonOpenPopup::SpawnPopup() {
    const Ref<Popup> popup = PopupManager::Create(_popup);
    eventSpawnPopup.Raise(popup);
    HandleSpawnPopup(popup);
    return popup;
}

}  // namespace Wendle
