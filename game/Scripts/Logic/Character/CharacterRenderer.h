#pragma once

#include "platform/flow/Flow.h"
#include "platform/scene/Component.h"

namespace Game {

class Character;
class CharacterSkin;
class CharacterSkinConfig;

/// Loads a character's skin, and shows its boosters on it.
class CharacterRenderer : public Platform::Component {
public:
    /// Absent until one has loaded.
    Platform::Ref<CharacterSkin> skin() const { return _skin; }

    /// That of the skin last asked for.
    Platform::Ref<CharacterSkinConfig> skinConfig() const { return _skinConfig; }

    /// Returns at once. The old skin goes now, and the new one comes in a later frame.
    void LoadSkin(Platform::Ref<CharacterSkinConfig> config);

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Platform::Flow<> Load();
    void ReleaseSkin();
    void Character_EventBoosterUpdate();

    Platform::Ref<Character> _character;
    Platform::Ref<CharacterSkin> _skin;
    Platform::Ref<CharacterSkinConfig> _skinConfig;
    Platform::FlowHandle _loading;
};

}  // namespace Game
