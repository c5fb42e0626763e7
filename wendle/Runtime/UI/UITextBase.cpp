#include "wendle/Runtime/UI/UITextBase.h"

#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"

namespace Wendle {

using namespace Platform;

const Registration<UITextBase> kRegistration;

Ref<Label> UITextBase::text() {
    if (!_text) {
        _text = GetComponent<Label>();
    }
    return _text;
}

}  // namespace Wendle
