/*
 * Ties the motor, the controller and the animator into one character. Dying and winning switch the
 * motor off, and a revive places the character and switches it on again. Deaths, revives and
 * booster changes are told through events. Contacts and triggers are passed on to the object that
 * was touched, which decides what the touch does.
 */
#include "game/Scripts/Logic/Character/Character.h"

#include "game/Scripts/Factory/BoosterConfig.h"
#include "game/Scripts/Factory/FactoryCharacter.h"
#include "game/Scripts/Logic/Character/CharacterAnimator.h"
#include "game/Scripts/Logic/Character/CharacterFallDetector.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Character/CharacterRenderer.h"
#include "game/Scripts/Logic/Character/CharacterScale.h"
#include "game/Scripts/Logic/Character/ICharacterCollidable.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"

namespace Game {

using namespace Platform;

const Registration<Character> kRegistration;

void Character::Describe(Fields<Character>& fields) {
    fields.Add("_motor", &Character::_motor);
    fields.Add("_controller", &Character::_controller);
    fields.Add("_renderer", &Character::_renderer);
    fields.Add("_animator", &Character::_animator);
    fields.Add("_scale", &Character::_scale);
    fields.Add("_fallDetector", &Character::_fallDetector);
    fields.Add("_isPlayer", &Character::_isPlayer);
    fields.Show("_state", &Character::_state);
    fields.Show("_boosterJetpackEnabled", &Character::_boosterJetpackEnabled);
    fields.Show("_boosterShoesEnabled", &Character::_boosterShoesEnabled);
}

void Character::Die() {
    // Several deadly touches in a row thus raise eventDie once, until a revive sets the state
    // back. The state changes before the event, so a listener that revives at once is not
    // overwritten.
    if (_state == State::Normal) {
        _state = State::Die;
        SetEnabled(false);
        eventDie.Raise();
    }
}

void Character::Revive(const Vector3& position, const Quaternion& rotation) {
    // There is no check for a death: Ascendo_Master also calls this at start to place a living
    // player, so eventRevive does not imply an earlier eventDie.
    _state = State::Normal;
    _controller->EndClimb();
    // Placed while a dead character's motor is still off, so that it resumes from the new pose and
    // not from where the character died.
    _motor->Place(position, rotation);
    SetEnabled(true);
    eventRevive.Raise();
}

void Character::Win() {
    SetEnabled(false);
    _animator->PlayWin();
}

void Character::SetEnabled(bool isEnabled) {
    _motor->SetEnabled(isEnabled);
    // With the motor off, a kinematic body keeps gravity and pushes from moving the character.
    _motor->GetComponent<Body>()->SetIsKinematic(!isEnabled);
}

void Character::ActiveBooster(BoosterType type) {
    // The shoes take effect here, through the jump speed. The jetpack only sets its flag, which
    // has to be in place before the event is raised.
    if (type == BoosterType::Shoes) {
        _boosterShoesEnabled = true;
        _controller->SetJumpUpSpeedMultiple(FactoryCharacter::boosterJumpMultiple());
    } else if (type == BoosterType::JetPack) {
        _boosterJetpackEnabled = true;
    }
    eventBoosterUpdate.Raise();
}

void Character::DeactiveBooster() {
    // Clears both boosters, whichever was active; a multiple of 1 leaves the jump speed unchanged.
    _boosterJetpackEnabled = _boosterShoesEnabled = false;
    _controller->SetJumpUpSpeedMultiple(1.f);
    eventBoosterUpdate.Raise();
}

void Character::DisableDieByFalling() {
    // Only the detector is switched off, so other callers of Die still kill.
    _fallDetector->SetEnabled(false);
}

void Character::OnContact(const Contact& contact) {
    // The search includes parents, so a collider may sit on a child of the object that reacts.
    // Touching something without such a component does nothing.
    if (const auto touched = contact.other->GetComponentInParent<ICharacterCollidable>()) {
        touched->OnCollisionEnter(*this);
    }
}

void Character::OnTriggerBegin(Collider& other) {
    if (const auto touched = other.GetComponentInParent<ICharacterCollidable>()) {
        touched->OnTriggerEnter(*this);
    }
}

void Character::OnTriggerEnd(Collider& other) {
    if (const auto touched = other.GetComponentInParent<ICharacterCollidable>()) {
        touched->OnTriggerExit(*this);
    }
}

}  // namespace Game
