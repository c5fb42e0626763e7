#include "wendle/Runtime/Views/ViewExtra.h"

#include "platform/fields/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "wendle/Runtime/Views/View.h"

namespace Wendle {

using namespace Platform;

const Registration<ViewExtraBackground> kRegistration;

void ViewExtra::Apply(View& view) {
    if (const Tween tween = GetTween(view, 1.f); tween.isAlive()) {
        view.sequence().Join(tween);
    }
}

void ViewExtraBackground::Describe(Fields<ViewExtraBackground>& fields) {
    DescribeBackdrop(fields);
}

Tween ViewExtraBackground::GetTween(View& view, float duration) {
    view.onCloseEnd().Add(this, [this] { Destroy(_objBG); });
    const auto close = [this, &view] {
        view.Close();
        _objBG->GetComponent<Button>()->SetInteractable(false);
    };
    return SpawnBehind(*view.sceneObject(), duration, {&view, close});
}

}  // namespace Wendle
