/*
 * Fetches the label through `_text`, first on waking, so that subclasses can write through
 * `text()`.
 */
#include "wendle/Runtime/UI/UITextBase.h"

#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"
#include "wendle/Runtime/Components/FetchComponent.h"

namespace Wendle {

using namespace Platform;

const Registration<UITextBase> kRegistration;

Ref<Label> UITextBase::text() {
    return FetchComponent(*this, _text);
}

}  // namespace Wendle
