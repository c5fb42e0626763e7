#pragma once

#include "wendle/Runtime/Components/CachedComponent.h"

namespace Wendle {
class AudioConfig;
class AudioScript;
}  // namespace Wendle

namespace Game {

class CharacterKC;

/// A character's footsteps and jump sound.
class CharacterSfx : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<CharacterSfx>& fields);

    void PlayJump();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetFootstepsHeard(bool areHeard);

    Platform::Ref<Wendle::AudioConfig> _sfxFootsteps;
    Platform::Ref<Wendle::AudioConfig> _sfxJump;
    float _footstepThreshold = 0.5f;  ///< The speed above which steps are heard.
    Platform::Ref<CharacterKC> _kinematicController;
    Platform::Ref<Wendle::AudioScript> _asFootsteps;
};

}  // namespace Game
