#pragma once

#include "game/Scripts/Logic/Character/ICharacterCollidable.h"
#include "platform/assets/Template.h"

namespace Wendle {
class AudioConfig;
}  // namespace Wendle

namespace Game {

/// A solid pad that becomes the stored checkpoint when the player lands on it: if it is higher than the stored one, or
/// after a declined revive whatever its height.
class Ascendo_Checkpoint : public Platform::Component, public ICharacterCollidable {
public:
    static void Describe(Platform::Fields<Ascendo_Checkpoint>& fields);

    void SetIndex(int index) { _index = index; }
    void OnCollisionEnter(Character& character) override;

private:
    Platform::Ref<Platform::Template> _vfx;
    Platform::Ref<Wendle::AudioConfig> _sfx;
    int _index = 0;
};

}  // namespace Game
