/*
 * Turns a popup's animations into tweens within its opening sequence. `Apply` works out the time
 * span, and the subclass supplies a tween of that length through `GetTween`. Only the opening is
 * described, because the popup plays the same tweens backward to close. The background kind also
 * ties its backdrop to the popup's events.
 */
#include "wendle/Runtime/Popups/PopupAnimation.h"

#include "platform/fields/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiTweens.h"
#include "wendle/Runtime/Popups/Popup.h"

namespace Wendle {

using namespace Platform;

const Registration<PopupAnimationBackground, PopupAnimationFade, PopupAnimationScale> kRegistration;

constexpr float kShortestAnimation = 0.01f;

void PopupAnimation::Describe(Fields<PopupAnimation>& fields) {
    fields.Add("_durationRange", &PopupAnimation::_durationRange);
}

void PopupAnimation::Apply(Popup& popup, const Sequence& sequence) {
    // A range of 0.25 to 0.75 with an opening of 0.2 seconds spans 0.05 to 0.15, so a tween of 0.1
    // seconds goes in at 0.05. An empty or reversed range still gets the shortest length.
    const Vector2 span = popup.openDuration() * _durationRange;
    const Tween tween = GetTween(popup, std::max(span.y - span.x, kShortestAnimation));
    if (span.x > 0.f) {
        sequence.Insert(span.x, tween);
    } else {
        sequence.Join(tween);
    }
}

void PopupAnimationBackground::Describe(Fields<PopupAnimationBackground>& fields) {
    fields.Base<PopupAnimation>();
    DescribeBackdrop(fields);
}

Tween PopupAnimationBackground::GetTween(Popup& popup, float duration) {
    popup.onCloseEnd().Add(this, [this, &popup] {
        if (!popup.deactiveOnClosed()) {
            Destroy(_objBG);
        } else if (_objBG) {
            _objBG->SetActive(false);
        }
    });
    // Added while the first opening builds its sequence, after that opening has raised this event.
    // It therefore first runs at the second opening, to show the backdrop that the close has
    // hidden.
    popup.onOpenStart().Add(this, [this, &popup] {
        if (popup.deactiveOnClosed()) {
            _objBG->SetActive(true);
        }
    });
    // Passes `Close` and not `CloseForced`, so the backdrop cannot close a locked popup.
    return SpawnBehind(*popup.sceneObject(), duration, {&popup, &Popup::Close});
}

Tween PopupAnimationFade::GetTween(Popup& popup, float duration) {
    return UiTweens::FadeGroup(popup.uiGroup(), 1.f, duration).From(0.f);
}

void PopupAnimationScale::Describe(Fields<PopupAnimationScale>& fields) {
    fields.Base<PopupAnimation>();
    fields.Add("_target", &PopupAnimationScale::_target);
    fields.Add("_scaleStart", &PopupAnimationScale::_scaleStart);
    fields.Add("_scaleEnd", &PopupAnimationScale::_scaleEnd);
    fields.Add("_ease", &PopupAnimationScale::_ease);
}

// With the defaults it grows from 0.3 to 1, and `OutBack` carries it a little past 1 before it
// settles.
Tween PopupAnimationScale::GetTween(Popup& popup, float duration) {
    return Tweens::Scale(_target ? _target : popup.transform(), Vector3{_scaleEnd}, duration)
        .From(Vector3{_scaleStart})
        .Eased(_ease);
}

}  // namespace Wendle
