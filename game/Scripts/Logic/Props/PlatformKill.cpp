/*
 * Kills a character on either kind of contact, so its colliders may be solid or triggers.
 */
#include "game/Scripts/Logic/Props/PlatformKill.h"

#include "game/Scripts/Logic/Character/Character.h"
#include "platform/fields/Fields.h"

namespace Game {

const Platform::Registration<PlatformKill> kRegistration;

void PlatformKill::OnCollisionEnter(Character& character) {
    character.Kill();
}

void PlatformKill::OnTriggerEnter(Character& character) {
    character.Kill();
}

}  // namespace Game
