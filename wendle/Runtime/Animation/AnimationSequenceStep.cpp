/*
 * Implements the two steps that animate nothing: one raises an event, the other adds a pause. Both
 * add themselves through `owner.sequence()`, which is already alive while the steps are being
 * added.
 */
#include "wendle/Runtime/Animation/AnimationSequenceStep.h"

#include "platform/fields/Fields.h"
#include "wendle/Runtime/Animation/AnimationSequence.h"

namespace Wendle {

using namespace Platform;

const Registration<AnimationSequenceStepCallback, AnimationSequenceStepInterval> kRegistration;

void AnimationSequenceStepCallback::Describe(Fields<AnimationSequenceStepCallback>& fields) {
    fields.Add("_isInserted", &AnimationSequenceStepCallback::_isInserted);
    fields.Add("_insertTime", &AnimationSequenceStepCallback::_insertTime);
    fields.Add("_callback", &AnimationSequenceStepCallback::_callback);
}

void AnimationSequenceStepCallback::AddToSequence(AnimationSequence& owner) {
    const Sequence sequence = owner.sequence();
    // The lambda holds a bare pointer to this step, which the owner keeps in `_steps`; the step
    // has to outlive any call.
    const Callback<> raise{&owner, [this] { _callback.Raise(); }};
    if (_isInserted) {
        sequence.InsertCall(_insertTime, raise);
    } else {
        // After waits of 0.5 s and 0.25 s an appended call comes at 0.75 s; an inserted one
        // ignores them and uses `_insertTime`.
        sequence.AppendCall(raise);
    }
}

void AnimationSequenceStepInterval::Describe(Fields<AnimationSequenceStepInterval>& fields) {
    fields.Add("_duration", &AnimationSequenceStepInterval::_duration);
}

void AnimationSequenceStepInterval::AddToSequence(AnimationSequence& owner) {
    owner.sequence().AppendWait(_duration);
}

}  // namespace Wendle
