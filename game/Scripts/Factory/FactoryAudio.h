/*
 * Gives static access to the shared sounds: the getter goes through instance(), so a caller needs
 * no object of its own, only the asset behind the singleton.
 */
#pragma once

#include "wendle/Runtime/Audio/AudioConfig.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Game {

/// Sounds that belong to no one screen.
class FactoryAudio final : public Wendle::AssetSingleton<FactoryAudio> {
public:
    static void Describe(Platform::Fields<FactoryAudio>& fields);

    static Platform::Ref<Wendle::AudioConfig> sfxUIButtonClick() { return instance()->_sfxUIButtonClick; }

private:
    Platform::Ref<Wendle::AudioConfig> _sfxUIButtonClick;
};

}  // namespace Game
