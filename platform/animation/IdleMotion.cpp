/*
 * Sets a transform each frame from a stored rest pose and a phase that goes round once per period.
 * Only the spin accumulates, in `_restRotation`; bob and rock are worked out anew, so they never
 * drift.
 */
#include "platform/animation/IdleMotion.h"

#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Platform {

const Registration<IdleMotion> kRegistration;

void IdleMotion::Describe(Fields<IdleMotion>& fields) {
    fields.Add("_spin", &IdleMotion::_spin);
    fields.Add("_bob", &IdleMotion::_bob);
    fields.Add("_rock", &IdleMotion::_rock);
    fields.Add("_period", &IdleMotion::_period);
}

void IdleMotion::OnStart() {
    _restPosition = transform()->localPosition();
    _restRotation = transform()->localRotation();
    _phase = Dot(transform()->position(), Vector3{0.7f, 1.3f, 0.9f});
}

void IdleMotion::OnFrame() {
    // With a period of 3 seconds, a frame of 0.3 adds a tenth of a circle. Wrapping keeps the
    // phase small, and so precise.
    _phase = Repeat(_phase + 2.f * kPi * Clock::deltaTime() / _period, 2.f * kPi);
    // Normalizing stops rounding errors from building up over many multiplications.
    _restRotation = Normalized(_restRotation * FromEuler(_spin * Clock::deltaTime()));
    transform()->SetLocalPosition(_restPosition + _bob * std::sin(_phase));
    // The cosine puts the rock a quarter of a period ahead of the bob: it is furthest out as the
    // bob passes the middle.
    transform()->SetLocalRotation(_restRotation * FromEuler(_rock * std::cos(_phase)));
}

}  // namespace Platform
