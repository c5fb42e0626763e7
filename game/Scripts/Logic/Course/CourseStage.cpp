/*
 * Gives the field system a name and a member pointer for each field of a stage, which is how
 * waypoints, offsets and bounds get their values, since the class has no setters.
 */
#include "game/Scripts/Logic/Course/CourseStage.h"

#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

void CourseStage::Describe(Fields<CourseStage>& fields) {
    fields.Add("_aiWaypoints", &CourseStage::_aiWaypoints);
    fields.Add("_boundsExpandMax", &CourseStage::_boundsExpandMax);
    fields.Add("_boundsExpandMin", &CourseStage::_boundsExpandMin);
    fields.Add("_startPointOffset", &CourseStage::_startPointOffset);
    fields.Add("_endPointOffset", &CourseStage::_endPointOffset);
    fields.Add("_bounds", &CourseStage::_bounds);
}

}  // namespace Game
