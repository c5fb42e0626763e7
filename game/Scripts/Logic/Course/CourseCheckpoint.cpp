/*
 * Arms a checkpoint once it has an index, adds a light haptic tap to the pad's effect, and picks
 * points on the pad.
 */
#include "game/Scripts/Logic/Course/CourseCheckpoint.h"

#include "platform/core/Random.h"
#include "platform/device/Haptics.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

void CourseCheckpoint::Describe(Fields<CourseCheckpoint>& fields) {
    fields.Base<CheckpointPad>();
    fields.Add("_objTrigger", &CourseCheckpoint::_objTrigger);
}

void CourseCheckpoint::Construct(int index) {
    // The index comes first, as the trigger may report an entrant as soon as it is active.
    SetIndex(index);
    _objTrigger->SetActive(true);
}

void CourseCheckpoint::PlayFX() {
    CheckpointPad::PlayFX();
    Haptics::Tap(HapticTap::Light);
}

Vector3 CourseCheckpoint::GetRandomPosition() const {
    // Shares of the pad's size in local space: a width of 10 gives -3 to 3.
    const Vector3 share{Random::Range(-0.3f, 0.3f), 0.5f, Random::Range(-0.3f, 0.3f)};
    return transformCached()->TransformPoint(share * rules().checkpointSize());
}

}  // namespace Game
