#pragma once

#include "game/Scripts/Logic/Character/ICharacterCollidable.h"
#include "game/Scripts/Logic/Course/CourseRules.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Template;
}

namespace Wendle {
class AudioConfig;
}

namespace Game {

/// A pad where progress is kept. It faces the stage that starts from it.
class CourseCheckpoint : public Wendle::CachedComponent, public ICharacterCollidable {
public:
    static void Describe(Platform::Fields<CourseCheckpoint>& fields);

    int index() const { return _index; }

    /// Until it knows its place in the course, it notices nobody.
    void Construct(int index);

    void PlayFX();

    /// Somewhere on the pad, clear of its edges.
    Platform::Vector3 GetRandomPosition() const;

private:
    virtual const CourseRules& rules() const = 0;

    Platform::Ref<Platform::SceneObject> _objTrigger;
    Platform::Ref<Platform::Template> _vfx;  ///< It must end by itself.
    Platform::Ref<Wendle::AudioConfig> _sfx;
    int _index = 0;
};

}  // namespace Game
