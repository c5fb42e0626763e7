/*
 * Finds the button once, keeps it in `_button`, and on waking routes its clicks to the virtual
 * `Button_OnClick`, which subclasses override.
 */
#include "wendle/Runtime/UI/UIButtonBase.h"

#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"

namespace Wendle {

using namespace Platform;

const Registration<UIButtonBase> kRegistration;

Ref<Button> UIButtonBase::button() {
    if (!_button) {
        _button = GetComponentInChildren<Button>();
    }
    return _button;
}

void UIButtonBase::OnWake() {
    button()->onClick().Add(this, &UIButtonBase::Button_OnClick);
}

}  // namespace Wendle
