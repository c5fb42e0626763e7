/*
 * Passes a character's movement and its one-off poses on to an Animator found among its child
 * objects. Each operation first asks animator(), which searches until it finds one and then keeps
 * it. A call made before that is dropped, not stored, so a state set too early has to be set
 * again.
 */
#include "game/Scripts/Logic/Character/CharacterAnimator.h"

#include "game/Scripts/Logic/Character/HashDictionary.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

namespace {

const Registration<CharacterAnimator> kRegistration;

constexpr int kSwordLayer = 1;

}  // namespace

void CharacterAnimator::SetSpeed(float speed) {
    if (animator()) {
        _animator->SetSpeed(speed);
    }
}

void CharacterAnimator::SetJumping(bool isJumping) {
    if (animator()) {
        _animator->SetBool(HashDictionary::jumping, isJumping);
    }
}

void CharacterAnimator::SetClimbing(bool isClimbing) {
    if (animator()) {
        _animator->SetBool(HashDictionary::climbing, isClimbing);
    }
}

void CharacterAnimator::SetClimbY(float y) {
    if (animator()) {
        // Halves the height for the animation parameter: 3 units up the ladder gives 1.5.
        _animator->SetFloat(HashDictionary::climbY, y * 0.5f);
    }
}

void CharacterAnimator::SetVelocityZ(float velocity) {
    if (animator()) {
        _animator->SetFloat(HashDictionary::velocityZ, velocity);
    }
}

void CharacterAnimator::SetAnimator(Ref<AnimatorController> controller) {
    if (animator()) {
        _animator->SetController(controller);
    }
}

void CharacterAnimator::PlayWin() {
    if (animator()) {
        _animator->Play(HashDictionary::win);
    }
}

void CharacterAnimator::PlayBlock() {
    if (animator()) {
        // Plays on the sword layer, whose weight TurnOnParrixLayer() sets to 1.
        _animator->Play(HashDictionary::block, kSwordLayer);
    }
}

void CharacterAnimator::TurnOnParrixLayer() {
    if (animator()) {
        _animator->SetLayerWeight(kSwordLayer, 1.f);
    }
}

Animator* CharacterAnimator::animator() {
    // Searches again on each call while nothing is found.
    if (!_animator) {
        _animator = GetComponentInChildren<Animator>();
    }
    return _animator.get();
}

}  // namespace Game
