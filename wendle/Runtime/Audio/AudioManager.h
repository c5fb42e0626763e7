#pragma once

#include <optional>

#include "platform/core/ObjectPool.h"
#include "wendle/Runtime/Audio/AudioConfig.h"
#include "wendle/Runtime/Audio/AudioScript.h"
#include "wendle/Runtime/Components/SingletonComponent.h"
#include "wendle/Runtime/Core/WValue.h"

namespace Wendle {

/// Plays every sound of the game, on pooled players that survive scene changes.
///
///     AudioManager::Play(_sfxClick);
///     AudioManager::PlayAt(_sfxJump, transform()->position());
///     _engine = AudioManager::Play(_sfxEngine, true);   // Later: _engine->Stop();
class AudioManager final : public SingletonComponent<AudioManager> {
public:
    /// Absent when the config has no clip, or the application is quitting.
    static Platform::Ref<AudioScript> Play(Platform::Ref<AudioConfig> config, bool loop = false);

    /// Plays once, from a place in the world.
    static void PlayAt(Platform::Ref<AudioConfig> config, const Platform::Vector3& position);

    static void ReturnPool(Platform::Ref<AudioScript> player);

    // From 0 to 1. They can be set before there is a manager.
    static WValue<float>& volumeMusic();
    static WValue<float>& volumeSound();

private:
    void OnWake() override;
    Platform::Ref<AudioScript> CreatePlayer();

    std::optional<Platform::ObjectPool<AudioScript>> _pool;
};

}  // namespace Wendle
