/*
 * Steers an opponent in a loop of chase and idle, driven by the AI's two completion events. Within
 * a stage it follows waypoint links, then heads for the next checkpoint, then takes up the next
 * stage. Death moves it to another checkpoint if it is too far from the player, and revival starts
 * the loop afresh. _waypoint and _waypointChasing together say which leg is being run.
 */
#include "game/Scripts/Logic/EasyObby/EasyObby_Character_AI.h"

#include "game/Scripts/Data/DataEasyObby.h"
#include "game/Scripts/Factory/FactoryEasyObby.h"
#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/EasyObby/EasyObby.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"
#include "wendle/Runtime/Extensions/ExtensionsVector.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

const Registration<EasyObby_Character_AI> kRegistration;

/// -1 before the player has been placed for the first time. A save may hold any number.
int PlayerCheckpoint() {
    return Clamp(DataEasyObby::checkpointIndex().value(), -1, FactoryEasyObby::checkpointCount() - 1);
}

}  // namespace

void EasyObby_Character_AI::OnWake() {
    _ai = GetComponentInParent<AI>();
    _character = GetComponent<EasyObby_Character>();
}

void EasyObby_Character_AI::OnStart() {
    _ai->eventChaseComplete.Add(this, &EasyObby_Character_AI::AI_EventChaseComplete);
    _ai->eventIdleComplete.Add(this, &EasyObby_Character_AI::AI_EventIdleComplete);
    _character->character()->eventDie.Add(this, &EasyObby_Character_AI::Character_EventDie);
    _character->character()->eventRevive.Add(this, &EasyObby_Character_AI::Character_EventRevive);
    // Comes after the handlers are added, as the first chase is started by the revive event.
    ReviveAtCheckpointNearPlayer();
}

void EasyObby_Character_AI::ReviveAtCheckpointNearPlayer() {
    TakeCheckpointNearPlayer();
    _character->Revive();
}

void EasyObby_Character_AI::UpdateCheckpointNearPlayer() {
    // Both ends of the range are allowed: with a range of -2 to 3 and the player at 5, an opponent
    // at 8 keeps its checkpoint and one at 9 draws another.
    const int lead = _character->checkpointCurrent()->index() - PlayerCheckpoint();
    if (lead < FactoryEasyObby::aiCheckpointRange().x || lead > FactoryEasyObby::aiCheckpointRange().y) {
        TakeCheckpointNearPlayer();
    }
}

void EasyObby_Character_AI::TakeCheckpointNearPlayer() {
    // The sum may fall outside the course, as with the player at -1 and a draw of -2, so GetClamp
    // brings it back into the list.
    const int index = PlayerCheckpoint() + ExtensionsVector2Int::RandomWithin(FactoryEasyObby::aiCheckpointRange());
    _character->SetCheckpointCurrent(ExtensionsArray::GetClamp(EasyObby_StageManager::checkpoints(), index));
}

void EasyObby_Character_AI::ChaseNextCheckpoint() {
    const auto& stage =
        ExtensionsArray::GetClamp(EasyObby_StageManager::stages(), _character->checkpointCurrent()->index());
    _waypoint = ExtensionsArray::GetTry(stage->aiWaypoints(), 0);
    _waypointChasing = true;
    ChaseNextWaypoint();
}

void EasyObby_Character_AI::ChaseNextWaypoint() {
    // Tested before _waypoint, which is null as well once the checkpoint leg is over; the other
    // way round, the next stage's waypoints would be skipped.
    if (!_waypointChasing) {
        ChaseNextCheckpoint();
    } else if (!_waypoint) {
        _waypointChasing = false;
        _ai->Chase(_character->checkpointNext()->GetRandomPosition());
    } else if (_waypoint->type() == AIWaypointType::WaitForDistance) {
        _ai->Chase(_waypoint->transform());
    } else {
        _ai->Chase(_waypoint->GetRandomPosition());
    }
}

// With A linked to B and B to nothing, reaching A picks B, and reaching B picks null, which makes
// the checkpoint the next goal. The successor is drawn before the pause because a WaitForDistance
// waypoint waits on it, and _waypoint is replaced last because its type and radius are still
// needed.
void EasyObby_Character_AI::IdleToNextWaypoint() {
    Ref<AIWaypoint> next;
    if (_waypoint && !_waypoint->next().empty()) {
        next = ExtensionsArray::GetRandom(_waypoint->next());
    }
    if (_waypoint && _waypoint->type() == AIWaypointType::WaitForDistance) {
        _ai->IdleWaitForDistance(next ? next->transform() : _character->checkpointNext()->transform(),
                                 _waypoint->radius());
    } else {
        _ai->Idle();
    }
    _waypoint = next;
}

void EasyObby_Character_AI::Character_EventDie() {
    _waypoint = nullptr;
    UpdateCheckpointNearPlayer();
}

}  // namespace Game
