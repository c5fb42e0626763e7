/*
 * Remembers the latest pose in which a living character stood on stable ground, and raises an
 * event each time it is renewed.
 */
#include "game/Scripts/Logic/Ascendo/Ascendo_Character_TransformCheck.h"

#include "game/Scripts/Logic/Character/Character.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"

namespace Game {

using namespace Platform;

const Registration<Ascendo_Character_TransformCheck> kRegistration;

void Ascendo_Character_TransformCheck::OnStart() {
    _character = GetComponent<Character>();
    // Gives the pose a usable value from the start, for a character that has not yet touched
    // stable ground.
    StorePose();
}

void Ascendo_Character_TransformCheck::OnFrame() {
    // Whatever a dead character lies on is no place to resume from.
    if (_character->motor()->grounding().isStable && _character->state() != Character::State::Die) {
        // Stored before the event is raised, so listeners that read the pose from the argument get
        // the one of this frame.
        StorePose();
        eventTransformStable.Raise(*this);
    }
}

void Ascendo_Character_TransformCheck::StorePose() {
    _lastStablePosition = transform()->position();
    _lastStableRotation = transform()->rotation();
}

}  // namespace Game
