/*
 * Leads the AI from waypoint to waypoint by answering its events. A finished chase draws the next
 * waypoint and starts an idle; a finished idle moves on to that waypoint or chases the current one
 * again. The handlers share the previous, current and next waypoint, and both the start and a
 * revive begin again at the nearest one.
 */
#include "game/Scripts/Logic/AI/Waypoint/AIFollowWaypoint.h"

#include <utility>

#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "game/Scripts/Logic/AI/Waypoint/AIWaypointManager.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"

namespace Game {

using namespace Platform;

const Registration<AIFollowWaypoint> kRegistration;

void AIFollowWaypoint::Describe(Fields<AIFollowWaypoint>& fields) {
    fields.Show("_waypoint", &AIFollowWaypoint::_waypoint);
}

void AIFollowWaypoint::FollowNearestWaypoint() {
    // Without this, a revived opponent could still be treated as if it had come from a waypoint
    // that waits for a platform.
    _waypointPrevious = _waypointNext = nullptr;
    _waypoint = AIWaypointManager::instance()->GetNearestWaypoint(_ai->character()->transform()->position());
    FollowWaypoint();
}

// What was waited for is moving, so it is followed; anywhere else any spot will do.
void AIFollowWaypoint::FollowWaypoint() {
    if (_waypointPrevious && _waypointPrevious->type() == AIWaypointType::WaitForDistance) {
        _ai->Chase(_waypoint->transform());
    } else {
        _ai->Chase(_waypoint->GetRandomPosition());
    }
}

void AIFollowWaypoint::FollowNextWaypoint() {
    // Moves all three along by one: previous A, current B and next C become previous B, current C
    // and no next.
    _waypointPrevious = std::exchange(_waypoint, std::exchange(_waypointNext, nullptr));
    FollowWaypoint();
}

void AIFollowWaypoint::OnWake() {
    _ai = GetComponent<AI>();
}

void AIFollowWaypoint::OnStart() {
    _ai->eventIdleComplete.Add(this, &AIFollowWaypoint::AI_EventIdleComplete);
    _ai->eventChaseComplete.Add(this, &AIFollowWaypoint::AI_EventChaseComplete);
    _ai->character()->eventRevive.Add(this, &AIFollowWaypoint::Character_EventRevive);
    FollowNearestWaypoint();
}

void AIFollowWaypoint::AI_EventChaseComplete() {
    // At a waypoint that leads nowhere no next one is drawn, so the end of this idle sends the
    // opponent to the same waypoint again and it keeps roaming there.
    if (_waypoint->next().empty()) {
        _ai->Idle();
        return;
    }
    _waypointNext = Wendle::ExtensionsArray::GetRandom(_waypoint->next());
    // The radius is that of the current waypoint, but the distance is measured to the next one,
    // which is the one that moves.
    if (_waypoint->type() == AIWaypointType::WaitForDistance) {
        _ai->IdleWaitForDistance(_waypointNext->transform(), _waypoint->radius());
    } else {
        _ai->Idle();
    }
}

void AIFollowWaypoint::AI_EventIdleComplete() {
    // An opponent that has been pushed out of the rectangle while idling walks back first. Its
    // next waypoint is then drawn anew when that chase completes.
    if (_waypointNext && _waypoint->IsReached(_ai->character()->transform()->position())) {
        FollowNextWaypoint();
    } else {
        FollowWaypoint();
    }
}

}  // namespace Game
