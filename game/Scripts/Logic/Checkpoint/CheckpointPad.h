#pragma once

#include "game/Scripts/Logic/Character/ICharacterCollidable.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Template;
}

namespace Wendle {
class AudioConfig;
}

namespace Game {

/// What the checkpoints of the courses, the race and the tower have in common. Each mode says what a touch does.
class CheckpointPad : public Wendle::CachedComponent, public ICharacterCollidable {
public:
    static void Describe(Platform::Fields<CheckpointPad>& fields);

    int index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    virtual void PlayFX();

    /// Revives a character a little above the middle, facing the pad's +z.
    void DropIn(Character& character) const;

private:
    Platform::Ref<Platform::Template> _vfx;  ///< It must end by itself.
    Platform::Ref<Wendle::AudioConfig> _sfx;
    int _index = 0;
};

}  // namespace Game
