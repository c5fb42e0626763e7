/*
 * Supplies the tweens for the steps that animate something. `GetTween` in the shared base works
 * out start, end and seconds, and each kind's `MakeTween` turns them into a tween of its own
 * property. The start is set explicitly in each, because it may come from the data instead of the
 * target.
 */
#include "wendle/Runtime/Animation/AnimationSequenceStepKinds.h"

#include "platform/ui/UiTweens.h"

namespace Wendle {

using namespace Platform;

// Lists the concrete kinds; the shared `AnimationSequenceStepUiRect` and
// `AnimationSequenceStepTransform` are not among them.
const Registration<AnimationSequenceStepUiGroup, AnimationSequenceStepGraphicColor, AnimationSequenceStepSpriteView,
                   AnimationSequenceStepUiRectAnchorPos, AnimationSequenceStepUiRectAnchorPos3D,
                   AnimationSequenceStepTransformMove, AnimationSequenceStepTransformRotate,
                   AnimationSequenceStepTransformScale>
    kRegistration;

Tween AnimationSequenceStepUiGroup::MakeTween(Ref<UiGroup> group, const float& start, const float& end,
                                              float seconds) const {
    // `GetResetTween` also comes through here, with start equal to end and 0 seconds.
    return UiTweens::FadeGroup(group, end, seconds).StartingAt(start);
}

void AnimationSequenceStepUiRect::Describe(Fields<AnimationSequenceStepUiRect>& fields) {
    // Adds the shared fields first; without this call the step would offer `_snapping` alone.
    fields.Base<AnimationSequenceStepAction>();
    fields.Add("_snapping", &AnimationSequenceStepUiRect::_snapping);
}

float AnimationSequenceStepUiRect::Measure(const Vector3& current, const Vector3& value) const {
    // Depth is left out. From (0, 0, 5) to a value of (3, 4, 0) it is 5, so a speed of 10 units a
    // second gives 0.5 s.
    return Distance(Vector2{current}, Vector2{value});
}

Tween AnimationSequenceStepUiRectAnchorPos::MakeTween(Ref<UiRect> rect, const Vector3& start, const Vector3& end,
                                                      float seconds) const {
    // The values are kept as three numbers in the data, but the third is dropped here.
    return UiTweens::MoveAnchored(rect, Vector2{end}, seconds).StartingAt(Vector2{start}).Snapped(_snapping);
}

Tween AnimationSequenceStepUiRectAnchorPos3D::MakeTween(Ref<UiRect> rect, const Vector3& start, const Vector3& end,
                                                        float seconds) const {
    return UiTweens::MoveAnchored3D(rect, end, seconds).StartingAt(start).Snapped(_snapping);
}

void AnimationSequenceStepTransformMove::Describe(Fields<AnimationSequenceStepTransformMove>& fields) {
    fields.Base<AnimationSequenceStepTransform>();
    fields.Add("_snapping", &AnimationSequenceStepTransformMove::_snapping);
}

Tween AnimationSequenceStepTransformMove::MakeTween(Ref<Transform> target, const Vector3& start, const Vector3& end,
                                                    float seconds) const {
    // The position is local to the parent, so start and end must both be given in that space.
    return Tweens::MoveLocal(target, end, seconds).StartingAt(start).Snapped(_snapping);
}

void AnimationSequenceStepTransformRotate::Describe(Fields<AnimationSequenceStepTransformRotate>& fields) {
    fields.Base<AnimationSequenceStepTransform>();
    fields.Add("_rotateMode", &AnimationSequenceStepTransformRotate::_rotateMode);
}

Tween AnimationSequenceStepTransformRotate::MakeTween(Ref<Transform> target, const Vector3& start, const Vector3& end,
                                                      float seconds) const {
    // `_rotateMode` affects only how the tween turns; start and end arrive as for any other kind.
    return Tweens::RotateLocal(target, end, seconds, _rotateMode).StartingAt(start);
}

Tween AnimationSequenceStepTransformScale::MakeTween(Ref<Transform> target, const Vector3& start, const Vector3& end,
                                                     float seconds) const {
    return Tweens::Scale(target, end, seconds).StartingAt(start);
}

}  // namespace Wendle
