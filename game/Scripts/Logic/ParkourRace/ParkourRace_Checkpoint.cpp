/*
 * Reports a character's contact with a pad on the static bus.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Checkpoint.h"

#include "game/Scripts/Event/ParkourRace/ParkourRace_Events.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

const Platform::Registration<ParkourRace_Checkpoint> kRegistration;

void ParkourRace_Checkpoint::OnCollisionEnter(Character& character) {
    // Repeated contacts are posted too. The listeners do the filtering: a racer by index, the
    // master by comparing with the finish.
    Wendle::StaticBus<Event_ParkourRace_Checkpoint>::Post({this, &character});
}

}  // namespace Game
