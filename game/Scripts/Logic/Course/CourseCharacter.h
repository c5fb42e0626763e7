#pragma once

#include "game/Scripts/Logic/Course/CourseRules.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Game {

class Character;

/// Goes beside every `Character` on a course: knows its checkpoint, and brings it back there after a death.
class CourseCharacter : public Platform::Component {
public:
    Platform::Ref<Character> character();

    /// Absent until one is set.
    Platform::Ref<CourseCheckpoint> checkpointCurrent() const { return _checkpointCurrent; }
    void SetCheckpointCurrent(Platform::Ref<CourseCheckpoint> checkpoint);

    /// From the last checkpoint, the last itself.
    Platform::Ref<CourseCheckpoint> checkpointNext() const { return _checkpointNext; }

    /// Puts the character on its checkpoint now, in place of a revival that it is waiting for.
    void Revive();

    Platform::Event<> eventCheckpointChanged;

protected:
    void OnDestroy() override;

    /// Takes a checkpoint that `entrant` has entered, if that is this character and the checkpoint is further on.
    bool TryAdopt(Platform::Ref<CourseCheckpoint> checkpoint, Platform::Ref<Character> entrant);

    virtual void Character_EventDie();

private:
    virtual const CourseRules& rules() const = 0;

    void OnStart() override;

    Platform::Ref<CourseCheckpoint> _checkpointCurrent;
    Platform::Ref<CourseCheckpoint> _checkpointNext;
    Platform::Ref<Character> _character;
    Platform::Tween _tween;
};

}  // namespace Game
