/*
 * Plays a screen's transitions and raises events at their start and end. `Open` and `Close` always
 * lead to `ProcessOpen` and `ProcessClose`, while `Block` and `Reveal` do so only with
 * `_hideOnBlock`. Each of the two cancels the running transition, starts `PlayForward` or
 * `PlayBackward`, and gives it to `Track`, which keeps its handle in `_cancelToken`. Input is off
 * while a transition plays.
 */
#include "wendle/Runtime/Views/View.h"

#include "platform/fields/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiGroup.h"
#include "wendle/Runtime/Views/ViewTransitionEntity.h"

namespace Wendle {

using namespace Platform;

const Registration<View> kRegistration;

void View::Describe(Fields<View>& fields) {
    fields.Add("_openDuration", &View::_openDuration);
    fields.Add("_closeDuration", &View::_closeDuration);
    fields.Add("_extras", &View::_extras);
    fields.Add("_hideOnBlock", &View::_hideOnBlock);
    fields.Add("_transitionEntities", &View::_transitionEntities);
    fields.Add("_onOpenStart", &View::_onOpenStart);
    fields.Add("_onOpenEnd", &View::_onOpenEnd);
    fields.Add("_onCloseStart", &View::_onCloseStart);
    fields.Add("_onCloseEnd", &View::_onCloseEnd);
    fields.Add("_onShowStart", &View::_onShowStart);
    fields.Add("_onShowEnd", &View::_onShowEnd);
    fields.Add("_onHideStart", &View::_onHideStart);
    fields.Add("_onHideEnd", &View::_onHideEnd);
    fields.Method("Open", &View::Open);
    fields.Method("Close", &View::Close);
}

void View::Open() {
    ProcessOpen(false).Forget();
}

void View::Close() {
    ProcessClose(false).Forget();
}

void View::Block() {
    SetInteractable(false);
    if (_hideOnBlock) {
        ProcessClose(true).Forget();
    }
}

void View::Reveal() {
    // When the view was hidden, `PlayForward` turns input off again until the show has ended.
    SetInteractable(true);
    if (_hideOnBlock) {
        ProcessOpen(true).Forget();
    }
}

Flow<> View::ProcessOpen(bool isShow) {
    _isClosing = false;
    // The old transition goes first: `Track` takes a handle still running after this for one
    // started by an event handler.
    _cancelToken.Cancel();
    co_await Track(PlayForward(isShow));
}

Flow<> View::ProcessClose(bool isHiding) {
    // The flag stays set after the close has ended, until the next open, so a second close or a
    // hide does nothing.
    if (_isClosing) {
        co_return;
    }
    // A hide leaves the flag clear, so a real close can still cut in on it.
    _isClosing = !isHiding;
    _cancelToken.Cancel();
    co_await Track(PlayBackward(isHiding));
}

void View::ConstructSequence() {
    // Built once and reused, so extras or entities added later have no part in it while it lives.
    if (_sequence.isAlive()) {
        return;
    }
    _sequence = Tweens::NewSequence(this);
    _sequence.Unscaled().Kept();
    if (_extras.empty() && _transitionEntities.empty()) {
        // An empty sequence would have no length; this gives it the length of 1 that the time
        // scales rely on.
        _sequence.AppendWait(1.f);
    }
    for (const auto& extra : _extras) {
        extra->Apply(*this);
    }
    for (const Ref<ViewTransitionEntity>& entity : _transitionEntities) {
        entity->Apply(*this);
    }
}

void View::GetTransitionEntities() {
    _transitionEntities = GetComponentsInChildren<ViewTransitionEntity>(Search::All);
}

bool View::interactable() const {
    return _uiGroup->interactable();
}

void View::SetInteractable(bool interactable) {
    _uiGroup->SetInteractable(interactable);
}

void View::OnWake() {
    _uiGroup = GetComponent<UiGroup>();
    // Whoever shows the view, and its own parts, wait for its close to end. Some subscribe only as it starts to close,
    // on a click, where nothing else is made.
    constexpr size_t kWaitingForCloseEnd = 4;
    _onCloseEnd.Reserve(kWaitingForCloseEnd);
}

Flow<> View::PlayForward(bool isShow) {
    ConstructSequence();
    (isShow ? _onShowStart : _onOpenStart).Raise();
    sceneObject()->SetActive(true);
    SetInteractable(false);
    // With no open duration this is the whole transition: the view jumps to its open look.
    _sequence.Complete();
    if (_openDuration > 0.f) {
        // At 0.3 s the scale is about 3.33, so a length of 1 plays in 0.3 s.
        _sequence.SetTimeScale(1.f / _openDuration);
        _sequence.Restart();
        co_await UnscaledSeconds(_openDuration);
    }
    (isShow ? _onShowEnd : _onOpenEnd).Raise();
    SetInteractable(!_isClosing);  // A handler may have closed it.
}

Flow<> View::PlayBackward(bool isHiding) {
    ConstructSequence();
    (isHiding ? _onHideStart : _onCloseStart).Raise();
    SetInteractable(false);
    if (_closeDuration > 0.f) {
        _sequence.SetTimeScale(1.f / _closeDuration);
        // Playing backwards has to start from the end. A view caught half open therefore jumps to
        // fully open first.
        _sequence.Complete();
        _sequence.PlayBackward();
        co_await UnscaledSeconds(_closeDuration);
    } else {
        // With no close duration, jumps straight to the closed look.
        _sequence.Rewind();
    }
    // The end event comes before the object is switched off, so hide handlers still find it
    // active. A close leaves the object active, and what becomes of it is up to the listeners of
    // `_onCloseEnd`.
    if (isHiding) {
        _onHideEnd.Raise();
        sceneObject()->SetActive(false);
    } else {
        _onCloseEnd.Raise();
    }
}

/// Makes a transition that has just begun the one to cancel, unless one of its own events has started another.
Flow<> View::Track(Flow<> transition) {
    // The callers cancelled the previous transition, so one running here was started from inside
    // the new one and wins over it.
    if (_cancelToken.isRunning()) {
        transition.handle().Cancel();
    } else {
        _cancelToken = transition.handle();
    }
    return transition;
}

}  // namespace Wendle
