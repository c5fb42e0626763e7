/*
 * Keeps the scene's waypoints in a list and searches all of it for the one nearest to a position.
 * The list is gathered from the children on waking if the scene has left it empty.
 */
#include "game/Scripts/Logic/AI/Waypoint/AIWaypointManager.h"

#include <algorithm>
#include <stdexcept>

#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<AIWaypointManager> kRegistration;

void AIWaypointManager::Describe(Fields<AIWaypointManager>& fields) {
    fields.Add("_waypoints", &AIWaypointManager::_waypoints);
}

Ref<AIWaypoint> AIWaypointManager::GetNearestWaypoint(const Vector3& position) const {
    if (_waypoints.empty()) {
        throw std::logic_error(Path() + " has no waypoints; put some below it");
    }
    // Distances run to each waypoint's centre in three dimensions, so height counts here and the
    // size of the rectangle does not. The check above guarantees an element to dereference.
    return *std::ranges::min_element(_waypoints, {}, [&](const Ref<AIWaypoint>& waypoint) {
        return Distance(waypoint->transform()->position(), position);
    });
}

void AIWaypointManager::Construct() {
    // Replaces the whole list, so waypoints that the scene had listed elsewhere are dropped.
    _waypoints = GetComponentsInChildren<AIWaypoint>();
}

void AIWaypointManager::OnWake() {
    SingletonComponent::OnWake();
    if (_waypoints.empty()) {
        Construct();
    }
}

}  // namespace Game
