/*
 * Moves a character that enters the trigger to the position and rotation of the paired teleporter.
 * A flag set on that other side keeps the arrival from sending the character straight back.
 */
#include "game/Scripts/Logic/Props/Teleporter.h"

#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Collider.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {

using namespace Platform;

const Registration<Teleporter> kRegistration;

void Teleporter::Describe(Fields<Teleporter>& fields) {
    fields.Add("_otherTeleporter", &Teleporter::_otherTeleporter);
    fields.Add("_sfx", &Teleporter::_sfx);
}

void Teleporter::OnTriggerBegin(Collider& other) {
    const Ref<CharacterKC> controller = other.GetComponent<CharacterKC>();
    if (!_isBeingTeleportedTo && controller) {
        const Transform& destination = *_otherTeleporter->transformCached();
        controller->motor()->Place(destination.position(), destination.rotation());
        eventCharacterTeleport.Raise(*controller);
        // Going from A to B sets B's flag: B's next trigger start skips the move and clears it,
        // and the one after can send again.
        _otherTeleporter->SetIsBeingTeleportedTo(true);
        if (_sfx) {
            Wendle::AudioManager::PlayAt(_sfx, destination.position());
        }
    }
    _isBeingTeleportedTo = false;
}

}  // namespace Game
