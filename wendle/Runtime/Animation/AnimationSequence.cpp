/*
 * Builds a tween sequence from a list of steps and runs it as the component is enabled and
 * disabled. The sequence is made on demand: `InitSequence` lets each step add itself in list
 * order, then applies the settings for the whole. Steps reach the sequence under construction
 * through `sequence()`, the same call that others use to get a finished one.
 */
#include "wendle/Runtime/Animation/AnimationSequence.h"

#include "platform/fields/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Components/FetchComponent.h"

namespace Wendle {

using namespace Platform;

namespace {

const Registration<AnimationSequence> kRegistration;

template <class Flags>
bool Has(Flags flags, Flags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace

void AnimationSequence::Describe(Fields<AnimationSequence>& fields) {
    fields.Add("_steps", &AnimationSequence::_steps);
    fields.Add("_isAutoKill", &AnimationSequence::_isAutoKill);
    fields.Add("_actionOnEnable", &AnimationSequence::_actionOnEnable);
    fields.Add("_actionOnDisable", &AnimationSequence::_actionOnDisable);
    fields.Add("_loopCount", &AnimationSequence::_loopCount);
    fields.Add("_loopType", &AnimationSequence::_loopType);
    fields.Add("_updateType", &AnimationSequence::_updateType);
    fields.Add("_isIndependentUpdate", &AnimationSequence::_isIndependentUpdate);
    fields.Add("_delay", &AnimationSequence::_delay);
    fields.Method("Play", &AnimationSequence::Play);
    fields.Method("Restart", &AnimationSequence::Restart);
}

Sequence AnimationSequence::sequence() {
    InitSequence();
    return _sequence;
}

void AnimationSequence::InitSequence() {
    // While the sequence lives, changed targets or settings have no effect on it; it must be dead
    // before it is built anew.
    if (_sequence.isAlive()) {
        return;
    }
    // Must be stored before the steps run. They call `sequence()`, which comes back here and has
    // to find a live sequence, or it would start another one without end.
    _sequence = Tweens::NewSequence(this);
    for (const auto& step : _steps) {
        step->AddToSequence(*this);
    }
    _sequence.Kept(!_isAutoKill).Looped(_loopCount, _loopType).Delayed(_delay);
    _sequence.UpdatedIn(_updateType).Unscaled(_isIndependentUpdate);
}

Ref<UiRect> AnimationSequence::uiRect() {
    return FetchComponent(*this, _uiRect);
}

Ref<Graphic> AnimationSequence::graphic() {
    return FetchComponent(*this, _graphic);
}

// Actions run in the order below, however the flags were combined. Restart with Complete (2 + 4 =
// 6) first jumps to the end and then starts over.
void AnimationSequence::OnEnable() {
    if (_actionOnEnable == ActionOnEnable::None) {
        return;
    }
    InitSequence();
    if (Has(_actionOnEnable, ActionOnEnable::Complete)) {
        // It must outlive the jump when another action follows.
        _sequence.Kept(!_isAutoKill || _actionOnEnable != ActionOnEnable::Complete).Complete();
        // Puts back the configured setting, which the line above may have overridden for the jump.
        _sequence.Kept(!_isAutoKill);
    }
    if (Has(_actionOnEnable, ActionOnEnable::Restart)) {
        _sequence.Restart();
    }
    if (Has(_actionOnEnable, ActionOnEnable::PlayFoward)) {
        _sequence.PlayForward();
    }
    if (Has(_actionOnEnable, ActionOnEnable::PlayBackwards)) {
        _sequence.PlayBackward();
    }
}

// Works on the sequence as it is and does not build one. After a kill the next enabling action
// builds it afresh from the targets' current values; after a pause alone it goes on with the old
// one.
void AnimationSequence::OnDisable() {
    if (Has(_actionOnDisable, ActionOnDisable::Pause)) {
        _sequence.Pause();
    }
    if (Has(_actionOnDisable, ActionOnDisable::Kill)) {
        _sequence.Kill();
    }
}

}  // namespace Wendle
