#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Template;
}

namespace Wendle {
class AudioConfig;
}

namespace Game {

class Character;

/// What a death looks and sounds like: the skin falls to pieces or, with the stick skins, vanishes in an effect.
class CharacterDie : public Platform::Component {
public:
    static void Describe(Platform::Fields<CharacterDie>& fields);

private:
    void OnStart() override;

    Platform::Ref<Platform::SceneObject> skinRoot() const;
    void Character_EventDie();
    void Character_EventRevive();

    Platform::Ref<Wendle::AudioConfig> _sfx;
    Platform::Ref<Platform::Template> _vfx;
    Platform::Ref<Character> _character;
    Platform::Ref<Platform::SceneObject> _objVfx;
    Platform::Ref<Platform::SceneObject> _objRagdoll;
};

}  // namespace Game
