/*
 * Resizes a character by deriving its capsule, fall threshold, skin, speeds, gravity and animation
 * speed from the values it had at size 1. CaptureOrigin reads those values once, before the first
 * change, and SetScale multiplies them by the new size or by a factor interpolated from it. Since
 * the present values are never the base, repeated changes don't add up: going to size 2 and back
 * to 1 restores the start.
 */
#include "game/Scripts/Logic/Character/CharacterScale.h"

#include "game/Scripts/Factory/FactoryCharacter.h"
#include "game/Scripts/Factory/FactoryConfig.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterAnimator.h"
#include "game/Scripts/Logic/Character/CharacterFallDetector.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Character/CharacterRenderer.h"
#include "game/Scripts/Logic/Character/CharacterSkin.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Physics.h"

namespace Game {

using namespace Platform;

namespace {

const Registration<CharacterScale> kRegistration;

/// 1 at size 1, `smallest` at the least size and `largest` at the greatest.
float FactorAt(float scale, float smallest, float largest) {
    // Two straight lines that meet at size 1. If the greatest size were 3 and `largest` 2, size 2
    // would lie halfway and give 1.5.
    return scale >= 1.f ? Lerp(1.f, largest, InverseLerp(1.f, FactoryCharacter::scaleMax(), scale))
                        : Lerp(smallest, 1.f, InverseLerp(FactoryCharacter::scaleMin(), 1.f, scale));
}

}  // namespace

void CharacterScale::Describe(Fields<CharacterScale>& fields) {
    fields.Show("_scaleCurrent", &CharacterScale::_scaleCurrent);
}

void CharacterScale::SetScale(float scale) {
    // SetScale may be called before OnStart, and without the captured values it would have no
    // character and multiply zeros.
    CaptureOrigin();
    // The ray goes up from the character's position by the height the new capsule would have: a
    // capsule of 2 needs 3 at size 1.5. Shrinking skips the test, and a refusal comes before the
    // capsule or a speed is touched.
    if (scale > _scaleCurrent && Physics::Raycast(transform()->position(), kUp, _originCapsuleHeight * scale,
                                                  FactoryConfig::layerMaskDefault())) {
        return;
    }

    _character->motor()->SetCapsule(_originCapsuleRadius * scale, _originCapsuleHeight * scale,
                                    _originCapsuleYOffset * scale);
    _character->fallDetector()->SetThreshold(_originFallThreshold * scale);
    // No skin is there while one is still loading; the rest of the change goes ahead without it.
    if (const auto skin = _character->rendererComp()->skin()) {
        skin->transform()->SetLocalScale(Vector3{scale});
    }

    using Settings = FactoryCharacter;
    const float movement = FactorAt(scale, Settings::scaleMovementMin(), Settings::scaleMovementMax());
    const float jump = FactorAt(scale, Settings::scaleJumpMin(), Settings::scaleJumpMax());
    CharacterKC& controller = *_character->controller();
    controller.SetStableMoveSpeedMax(_originStableMoveSpeedMax * movement);
    controller.SetAirMoveSpeedMax(_originAirMoveSpeedMax * movement);
    // Speed and gravity share one factor, so a ballistic jump gets higher but lasts as long. Speed
    // 10 under gravity 20 rises 2.5 in half a second; with factor 2, speed 20 under gravity 40
    // rises 5 in the same time.
    controller.SetJumpUpSpeed(_originJumpUpSpeed * jump);
    controller.SetGravity(_originGravity * jump);
    _character->animator()->SetSpeed(
        FactorAt(scale, Settings::scaleAnimatorSpeedMin(), Settings::scaleAnimatorSpeedMax()));

    // Stored before the event, so that a listener who reads scaleCurrent() sees the new size.
    _scaleCurrent = scale;
    eventScaleChanged.Raise(scale);
}

void CharacterScale::OnStart() {
    CaptureOrigin();
}

void CharacterScale::CaptureOrigin() {
    // The character reference doubles as the mark that the capture is done. A second capture would
    // take scaled values for the original ones.
    if (_character) {
        return;
    }
    _character = GetComponent<Character>();
    const Motor& motor = *_character->motor();
    const CharacterKC& controller = *_character->controller();
    _originCapsuleRadius = motor.capsuleRadius();
    _originCapsuleHeight = motor.capsuleHeight();
    _originCapsuleYOffset = motor.capsuleCenterHeight();
    _originStableMoveSpeedMax = controller.stableMoveSpeedMax();
    _originAirMoveSpeedMax = controller.airMoveSpeedMax();
    _originJumpUpSpeed = controller.jumpUpSpeed();
    _originGravity = controller.gravity();
    _originFallThreshold = _character->fallDetector()->threshold();
}

}  // namespace Game
