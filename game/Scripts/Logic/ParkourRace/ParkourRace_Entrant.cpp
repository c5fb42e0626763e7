/*
 * Connects a component to the three start-up events of a race and gives it the means to enter
 * characters. Events arrive in the order construct start, construct complete, gameplay start, and
 * the derived class decides what to do at each. `Enter` belongs to the second or later, since it
 * needs both the loaded level and the master's GUI.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Entrant.h"

#include "game/Scripts/Event/ParkourRace/ParkourRace_Events.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Character.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Checkpoint.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_GUI.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_GUI_Progress.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Level.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Master.h"
#include "platform/motor/Motor.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

void ParkourRace_Entrant::OnWake() {
    using Self = ParkourRace_Entrant;
    _master = GetComponent<ParkourRace_Master>();
    // The handlers are virtual, so a pointer to the base's member still runs the derived class's
    // override.
    StaticBus<Event_ParkourRace_Construct_Start>::Subscribe(this, &Self::StaticBus_ParkourRace_Construct_Start);
    StaticBus<Event_ParkourRace_Construct_Complete>::Subscribe(this, &Self::StaticBus_ParkourRace_Construct_Complete);
    StaticBus<Event_ParkourRace_Gameplay_Start>::Subscribe(this, &Self::StaticBus_ParkourRace_Gameplay_Start);
}

void ParkourRace_Entrant::OnDestroy() {
    using Self = ParkourRace_Entrant;
    // Mirrors `OnWake` pair by pair; a new subscription there needs its counterpart here.
    StaticBus<Event_ParkourRace_Construct_Start>::Unsubscribe(this, &Self::StaticBus_ParkourRace_Construct_Start);
    StaticBus<Event_ParkourRace_Construct_Complete>::Unsubscribe(this, &Self::StaticBus_ParkourRace_Construct_Complete);
    StaticBus<Event_ParkourRace_Gameplay_Start>::Unsubscribe(this, &Self::StaticBus_ParkourRace_Gameplay_Start);
}

void ParkourRace_Entrant::Enter(Character& character, const Vector3& offset) {
    const Transform& start = *ParkourRace_Static::level()->start()->transform();
    // The offset is added without being turned by the start's rotation: a start at (10, 0, 5) with
    // an offset of (-1, 1, 0) gives (9, 1, 5).
    character.motor()->Place(start.position() + offset, start.rotation());
    // The racer component must have woken by the time `Add` gets it, because the item reads its
    // `character()` at once.
    _master->gui()->progress()->Add(character.sceneObject()->AddComponent<ParkourRace_Character>());
}

}  // namespace Game
