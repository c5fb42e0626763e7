/*
 * Spawns the opponents on waking, places them on either side of the start once the race is built,
 * and gives them waypoint following when the gameplay starts.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_AIManager.h"

#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/AI/Waypoint/AIFollowWaypoint.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

// Registers the marker type too, which has no source of its own.
const Registration<ParkourRace_AIManager, ParkourRace_AI> kRegistration;

void ParkourRace_AIManager::Describe(Fields<ParkourRace_AIManager>& fields) {
    fields.Add("_aiTemplate", &ParkourRace_AIManager::_aiTemplate);
    fields.Add("_idleDurationRange", &ParkourRace_AIManager::_idleDurationRange);
}

void ParkourRace_AIManager::OnWake() {
    // The opponents are created before the base class subscribes, so no race event can find `_ai`
    // unfilled.
    InitAI();
    ParkourRace_Entrant::OnWake();
}

void ParkourRace_AIManager::InitAI() {
    for (Ref<AI>& ai : _ai) {
        ai = Instantiate<AI>(_aiTemplate);
        ai->SetIdleDurationRange(_idleDurationRange.x, _idleDurationRange.y);
    }
}

void ParkourRace_AIManager::StaticBus_ParkourRace_Construct_Complete() {
    Enter(*_ai[0]->character(), kUp - kRight);
    Enter(*_ai[1]->character(), kUp + kRight);
}

void ParkourRace_AIManager::StaticBus_ParkourRace_Gameplay_Start() {
    for (const Ref<AI>& ai : _ai) {
        // Until this component is added, nothing here sets the opponents moving.
        ai->sceneObject()->AddComponent<AIFollowWaypoint>();
    }
}

}  // namespace Game
