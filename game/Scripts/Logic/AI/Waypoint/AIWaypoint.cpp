/*
 * Tests positions and draws random ones in the waypoint's local space, so the rectangle moves and
 * turns with its transform.
 */
#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"

#include "platform/core/Random.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<AIWaypoint> kRegistration;

void AIWaypoint::Describe(Fields<AIWaypoint>& fields) {
    fields.Add("_next", &AIWaypoint::_next);
    fields.Add("_type", &AIWaypoint::_type);
    fields.Add("_x", &AIWaypoint::_x);
    fields.Add("_z", &AIWaypoint::_z);
    fields.Add("_radius", &AIWaypoint::_radius);
}

void AIWaypoint::SetSize(float x, float z) {
    _x = x;
    _z = z;
}

bool AIWaypoint::IsReached(const Vector3& position) const {
    const Vector3 local = transformCached()->InverseTransformPoint(position);
    // The rectangle is centred on the transform and its edge counts as inside: an `_x` of 1
    // accepts a local x from -0.5 to 0.5.
    return std::abs(local.x) <= _x / 2.f && std::abs(local.z) <= _z / 2.f;
}

Vector3 AIWaypoint::GetRandomPosition() const {
    // Scaling a draw between -0.5 and 0.5 by each side covers the same rectangle that IsReached
    // accepts, at local height 0.
    return transformCached()->TransformPoint({Random::Range(-0.5f, 0.5f) * _x, 0.f, Random::Range(-0.5f, 0.5f) * _z});
}

}  // namespace Game
