#pragma once

#include "game/Scripts/Logic/Checkpoint/CheckpointPad.h"
#include "game/Scripts/Logic/Course/CourseRules.h"

namespace Game {

/// A pad where progress is kept. It faces the stage that starts from it.
class CourseCheckpoint : public CheckpointPad {
public:
    static void Describe(Platform::Fields<CourseCheckpoint>& fields);

    /// Until it knows its place in the course, it notices nobody.
    void Construct(int index);

    void PlayFX() override;

    /// Somewhere on the pad, clear of its edges.
    Platform::Vector3 GetRandomPosition() const;

private:
    virtual const CourseRules& rules() const = 0;

    Platform::Ref<Platform::SceneObject> _objTrigger;
};

}  // namespace Game
