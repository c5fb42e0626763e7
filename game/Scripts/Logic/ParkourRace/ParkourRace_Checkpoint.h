#pragma once

#include "game/Scripts/Logic/Character/ICharacterCollidable.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace Wendle {
class AudioConfig;
}  // namespace Wendle

namespace Game {

/// A pad of a race, which counts when it is stood on. Racers come back to life above its middle, facing its +z.
class ParkourRace_Checkpoint : public Wendle::CachedComponent, public ICharacterCollidable {
public:
    static void Describe(Platform::Fields<ParkourRace_Checkpoint>& fields);

    int index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    void PlayFX();
    void OnCollisionEnter(Character& character) override;

private:
    Platform::Ref<Platform::Template> _vfx;  ///< It must end itself.
    Platform::Ref<Wendle::AudioConfig> _sfx;
    int _index = 0;
};

}  // namespace Game
