/*
 * Runs a popup around one tween sequence, played forward to open and backward to close. Both
 * passes end in `Sequence_OnStepComplete`, where `_isOpening` tells them apart. The end of a close
 * switches off or destroys the object, and the disable that follows takes it off the manager's
 * stack and raises `_onCloseEnd`.
 */
#include "wendle/Runtime/Popups/Popup.h"

#include "platform/device/Input.h"
#include "platform/fields/Fields.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Extensions/ExtensionsUiRect.h"
#include "wendle/Runtime/Popups/PopupManager.h"

namespace Wendle {

using namespace Platform;

const Registration<Popup> kRegistration;

constexpr float kShortestPlainOpening = 0.05f;

void Popup::Describe(Fields<Popup>& fields) {
    fields.Add("_openDuration", &Popup::_openDuration);
    fields.Add("_closeDuration", &Popup::_closeDuration);
    fields.Add("_isLocked", &Popup::_isLocked);
    fields.Add("_deactiveOnClosed", &Popup::_deactiveOnClosed);
    fields.Add("_animations", &Popup::_animations);
    fields.Add("_onOpenStart", &Popup::_onOpenStart);
    fields.Add("_onOpenEnd", &Popup::_onOpenEnd);
    fields.Add("_onCloseStart", &Popup::_onCloseStart);
    fields.Add("_onCloseEnd", &Popup::_onCloseEnd);
    fields.Method("Close", &Popup::Close);
    fields.Method("CloseForced", &Popup::CloseForced);
}

void Popup::Close() {
    if (!_isLocked) {
        ProcessClose();
    }
}

void Popup::SetupUiRect() {
    ExtensionsUiRect::StretchByParent(*GetComponent<UiRect>());
}

void Popup::OnWake() {
    _uiGroup = GetComponent<UiGroup>();
}

void Popup::OnEnable() {
    PopupManager::PushToStack(this);
    _isOpening = true;
    _isEnabled = true;
    _onOpenStart.Raise();
    ConstructSequence();
    // A reused sequence may still have the speed of its last close.
    _sequence.SetTimeScale(1.f);
    _sequence.Restart();
}

void Popup::OnFrame() {
    if (_isEnabled && Input::WasKeyPressed("Escape")) {
        Close();
    }
}

void Popup::OnDisable() {
    PopupManager::PopFromStack(this);
    _onCloseEnd.Raise();
}

void Popup::ConstructSequence() {
    // Built once and then replayed. Building it again would also add the animations' event
    // handlers a second time.
    if (_sequence.isAlive()) {
        return;
    }
    _sequence = Tweens::NewSequence(this);
    if (_animations.empty()) {
        // Without animations the sequence would have no length, so a wait stands in for them: 0.2
        // seconds for a duration of 0.2, and 0.05 for a duration of 0.
        _sequence.AppendWait(std::max(_openDuration, kShortestPlainOpening));
    }
    for (const auto& animation : _animations) {
        animation->Apply(*this, _sequence);
    }
    _sequence.OnPassEnd({this, &Popup::Sequence_OnStepComplete}).Unscaled().Kept();
}

void Popup::ProcessClose() {
    if (_sequence.isPlaying() || !_isOpening) {
        return;
    }
    // Cleared before the event, so that a handler calling `Close` is turned away above, and before
    // the backward pass, whose end reads it.
    _isOpening = false;
    _uiGroup->SetInteractable(false);
    _onCloseStart.Raise();
    // With 0.2 to open and 0.1 to close the scale is 2, so the way back takes half the time. If
    // either is zero the speed is left alone, which also avoids a division by zero.
    if (_openDuration > 0.f && _closeDuration > 0.f) {
        _sequence.SetTimeScale(_openDuration / _closeDuration);
    }
    _sequence.PlayBackward();
}

void Popup::Sequence_OnStepComplete() {
    if (_isOpening) {
        _onOpenEnd.Raise();
        _uiGroup->SetInteractable(_isOpening);  // A handler may have closed it.
    } else if (_deactiveOnClosed) {
        sceneObject()->SetActive(false);
    } else {
        Destroy(sceneObject());
    }
}

}  // namespace Wendle
