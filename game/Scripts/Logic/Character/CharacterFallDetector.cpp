/*
 * Measures how far a character has dropped since its last footing and calls Character::Die() when
 * the drop exceeds the threshold. Tick() renews the footing height on stable ground and on
 * ladders, and a revival or a placement by the motor renews it too. Only an unsupported descent
 * therefore counts, not a long way down by stairs or ladder.
 */
#include "game/Scripts/Logic/Character/CharacterFallDetector.h"

#include "game/Scripts/Factory/FactoryConfig.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Physics.h"

namespace Game {

using namespace Platform;

const Registration<CharacterFallDetector> kRegistration;

void CharacterFallDetector::Describe(Fields<CharacterFallDetector>& fields) {
    fields.Add("_threshold", &CharacterFallDetector::_threshold);
    fields.Add("_raycastCheckGround", &CharacterFallDetector::_raycastCheckGround);
    fields.Add("_raycastCheckGroundDistance", &CharacterFallDetector::_raycastCheckGroundDistance);
}

// A teleport is no fall, however far down it leads.
void CharacterFallDetector::OnWake() {
    _character = GetComponent<Character>();
    // Without a first footing, _groundY would be 0, and a character that starts in the air at -20
    // would count as having fallen 20.
    TakeFooting();
    _character->eventRevive.Add(this, &CharacterFallDetector::TakeFooting);
    _character->motor()->eventPlaced.Add(this, &CharacterFallDetector::TakeFooting);
}

void CharacterFallDetector::OnDestroy() {
    _character->eventRevive.Remove(this, &CharacterFallDetector::TakeFooting);
}

void CharacterFallDetector::Tick() {
    const bool isClimbing = _character->controller()->stateCurrent() == CharacterKC::State::Climbing;
    if (_character->motor()->grounding().isStable || isClimbing) {
        // With footing at 5 and a threshold of 10, the character may sink to -5 and dies below
        // that. The top of a jump does not count, since the height is not taken in the air.
        TakeFooting();
    } else if (_groundY - transformCached()->position().y > _threshold) {
        if (_raycastCheckGround && IsOverGround()) {
            // Sparing it also moves the footing down to here, so it must fall the whole threshold
            // again before the next ray is cast.
            TakeFooting();
        } else {
            _character->Die();
        }
    }
}

void CharacterFallDetector::TakeFooting() {
    _groundY = transformCached()->position().y;
}

bool CharacterFallDetector::IsOverGround() const {
    return Physics::Raycast(transformCached()->position(), -kUp, _raycastCheckGroundDistance,
                            FactoryConfig::layerMaskDefault())
        .has_value();
}

}  // namespace Game
