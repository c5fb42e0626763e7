/*
 * Tracks how far one character has come in a race and brings it back after a death. Checkpoint
 * events raise the stored pad, and a death schedules a revive that reads it when the delay is
 * over. The level must be published in `ParkourRace_Static` before this component is added,
 * because waking reads its start.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Character.h"

#include "game/Scripts/Event/ParkourRace/ParkourRace_Events.h"
#include "game/Scripts/Factory/FactoryConfig.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Checkpoint.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Level.h"
#include "platform/fields/Fields.h"
#include "platform/tween/Tweens.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<ParkourRace_Character> kRegistration;

void ParkourRace_Character::Describe(Fields<ParkourRace_Character>& fields) {
    fields.Show("_checkpoint", &ParkourRace_Character::_checkpoint);
}

void ParkourRace_Character::OnWake() {
    _character = GetComponent<Character>();
    _checkpoint = ParkourRace_Static::level()->start();
    StaticBus<Event_ParkourRace_Checkpoint>::Subscribe(this, &ParkourRace_Character::StaticBus_ParkourRace_Checkpoint);
}

void ParkourRace_Character::OnStart() {
    _character->eventDie.Add(this, &ParkourRace_Character::Character_EventDie);
}

void ParkourRace_Character::OnDestroy() {
    StaticBus<Event_ParkourRace_Checkpoint>::Unsubscribe(this,
                                                         &ParkourRace_Character::StaticBus_ParkourRace_Checkpoint);
}

void ParkourRace_Character::StaticBus_ParkourRace_Checkpoint(const Event_ParkourRace_Checkpoint* message) {
    // The event reaches every racer, so those of other characters are dropped. Only a higher index
    // counts: at pad 2, pad 1 is ignored, while pad 4 is taken even if 3 was missed.
    if (message->character != _character || (_checkpoint && message->checkpoint->index() <= _checkpoint->index())) {
        return;
    }
    _checkpoint = message->checkpoint;
    if (_character->isPlayer() && _checkpoint->index() > 0) {
        _checkpoint->PlayFX();
    }
}

void ParkourRace_Character::Character_EventDie() {
    // Dropping the pending revive first keeps a second death from causing two revives.
    _tween.Kill();
    _tween = Tweens::After(FactoryConfig::parkourRaceReviveDelay(), {this, &ParkourRace_Character::Revive});
}

void ParkourRace_Character::Revive() {
    if (_checkpoint) {
        _checkpoint->DropIn(*_character);
    } else {
        // With no checkpoint to drop in on, the character is revived at a fixed point one unit up.
        _character->Revive(kUp, {});
    }
}

}  // namespace Game
