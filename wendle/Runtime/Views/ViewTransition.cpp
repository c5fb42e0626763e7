#include "wendle/Runtime/Views/ViewTransition.h"

#include "platform/fields/Fields.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "wendle/Runtime/Views/ViewTransitionEntity.h"

namespace Wendle {

using namespace Platform;

const Registration<ViewTransitionUiGroup, ViewTransitionTransformMove, ViewTransitionTransformRotate,
                   ViewTransitionTransformScale>
    kRegistration;

void ViewTransitionUiGroup::Describe(Fields<ViewTransitionUiGroup>& fields) {
    fields.Add("_ease", &ViewTransitionUiGroup::_ease);
    fields.Add("_keepEnd", &ViewTransitionUiGroup::_keepEnd);
    fields.Add("_alphaEnd", &ViewTransitionUiGroup::_alphaEnd);
    fields.Add("_keepStart", &ViewTransitionUiGroup::_keepStart);
    fields.Add("_alphaStart", &ViewTransitionUiGroup::_alphaStart);
}

Tween ViewTransitionUiGroup::GetTween(ViewTransitionEntity& entity, float duration) {
    const Ref<UiGroup> group = entity.GetComponent<UiGroup>();
    if (!group) {
        return {};
    }
    return UiTweens::FadeGroup(group, _keepEnd ? group->alpha() : _alphaEnd, duration)
        .StartingAt(_keepStart ? group->alpha() : _alphaStart)
        .Eased(_ease);
}

void ViewTransitionTransform::Describe(Fields<ViewTransitionTransform>& fields) {
    fields.Add("_ease", &ViewTransitionTransform::_ease);
    fields.Add("_keepEnd", &ViewTransitionTransform::_keepEnd);
    fields.Add("_valueEnd", &ViewTransitionTransform::_valueEnd);
    fields.Add("_keepStart", &ViewTransitionTransform::_keepStart);
    fields.Add("_valueStart", &ViewTransitionTransform::_valueStart);
}

Tween ViewTransitionTransform::Finish(const PropertyTween<Vector3>& tween, const Vector3& current) const {
    return tween.StartingAt(_keepStart ? current : _valueStart).Eased(_ease);
}

Tween ViewTransitionTransformMove::GetTween(ViewTransitionEntity& entity, float duration) {
    const Vector3 current = entity.uiRect()->anchoredPosition3D();
    return Finish(UiTweens::MoveAnchored3D(entity.uiRect(), EndFrom(current), duration), current);
}

void ViewTransitionTransformRotate::Describe(Fields<ViewTransitionTransformRotate>& fields) {
    fields.Base<ViewTransitionTransform>();
    fields.Add("_rotateMode", &ViewTransitionTransformRotate::_rotateMode);
}

Tween ViewTransitionTransformRotate::GetTween(ViewTransitionEntity& entity, float duration) {
    const Vector3 current = entity.transform()->localEulerAngles();
    return Finish(Tweens::RotateLocal(entity.transform(), EndFrom(current), duration, _rotateMode), current);
}

Tween ViewTransitionTransformScale::GetTween(ViewTransitionEntity& entity, float duration) {
    const Vector3 current = entity.transform()->localScale();
    return Finish(Tweens::Scale(entity.transform(), EndFrom(current), duration), current);
}

}  // namespace Wendle
