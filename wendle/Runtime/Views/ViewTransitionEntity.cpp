#include "wendle/Runtime/Views/ViewTransitionEntity.h"

#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Components/FetchComponent.h"
#include "wendle/Runtime/Views/View.h"

namespace Wendle {

using namespace Platform;

const Registration<ViewTransitionEntity> kRegistration;

void ViewTransitionEntity::Describe(Fields<ViewTransitionEntity>& fields) {
    fields.Add("_duration", &ViewTransitionEntity::_duration);
    fields.Add("_insertTime", &ViewTransitionEntity::_insertTime);
    fields.Add("_transitions", &ViewTransitionEntity::_transitions);
}

Ref<UiRect> ViewTransitionEntity::uiRect() {
    return FetchComponent(*this, _uiRect);
}

void ViewTransitionEntity::Apply(View& view) {
    for (const auto& transition : _transitions) {
        const Tween tween = transition->GetTween(*this, _duration);
        if (!tween.isAlive()) {
            continue;
        }
        if (_insertTime > 0.f) {
            view.sequence().Insert(_insertTime, tween);
        } else {
            view.sequence().Join(tween);
        }
    }
}

}  // namespace Wendle
