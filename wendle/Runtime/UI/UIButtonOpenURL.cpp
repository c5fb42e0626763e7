/*
 * Hands the address set in `_strURL` to the platform on each click, exactly as it was entered,
 * without checking it.
 */
#include "wendle/Runtime/UI/UIButtonOpenURL.h"

#include "platform/device/Application.h"
#include "platform/fields/Fields.h"

namespace Wendle {

using namespace Platform;

const Registration<UIButtonOpenURL> kRegistration;

void UIButtonOpenURL::Describe(Fields<UIButtonOpenURL>& fields) {
    fields.Add("_strURL", &UIButtonOpenURL::_strURL);
}

void UIButtonOpenURL::Button_OnClick() {
    Application::OpenUrl(_strURL);
}

}  // namespace Wendle
