/*
 * Plays a tweened shake on the object's transform, keeping the tween so that the next shake or
 * destruction can end it.
 */
#include "nollex/Common/CameraShake.h"

#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Nollex {

using namespace Platform;

const Registration<CameraShake> kRegistration;

void CameraShake::Describe(Fields<CameraShake>& fields) {
    fields.Add("duration", &CameraShake::duration);
    fields.Add("strength", &CameraShake::strength);
    fields.Add("vibrato", &CameraShake::vibrato);
    fields.Add("randomness", &CameraShake::randomness);
    fields.Method("Shake", &CameraShake::Shake);
}

void CameraShake::Shake() {
    // Must come first: a new shake begun in mid-swing would take the displaced position as its
    // resting place.
    _tween.Complete();
    _tween = Tweens::Shake(transform(), duration, {.strength = strength, .vibrato = vibrato, .randomness = randomness});
}

}  // namespace Nollex
