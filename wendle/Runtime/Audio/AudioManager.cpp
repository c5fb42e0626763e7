/*
 * Hands out pooled audio players and takes them back. `Play` gets a player from the pool and
 * starts it; the player returns itself through `ReturnPool` when it stops. The two volumes live in
 * run state instead of the component, so they can be reached without a manager.
 */
#include "wendle/Runtime/Audio/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Wendle {

using namespace Platform;

namespace {

const Registration<AudioManager> kRegistration;

struct Volumes {
    WValue<float> music{1.f};
    WValue<float> sound{1.f};
};

}  // namespace

Ref<AudioScript> AudioManager::Play(Ref<AudioConfig> config, bool loop) {
    // Checked before the pool is touched, so no player is taken out that would have nothing to
    // play. The config itself must be present.
    if (!config->clip() || !instance()) {
        return {};
    }
    const Ref<AudioScript> player = instance()->_pool->Get();
    player->Play(config, loop);
    return player;
}

void AudioManager::PlayAt(Ref<AudioConfig> config, const Vector3& position) {
    // The result is empty when nothing was started, and then there is nothing to place.
    if (const Ref<AudioScript> player = Play(config)) {
        player->transform()->SetPosition(position);
    }
}

void AudioManager::ReturnPool(Ref<AudioScript> player) {
    // Needs a living manager; `AudioScript::Stop` checks for that before calling.
    instance()->_pool->Release(player);
}

WValue<float>& AudioManager::volumeMusic() {
    return RunState<Volumes>::Get().music;
}

WValue<float>& AudioManager::volumeSound() {
    return RunState<Volumes>::Get().sound;
}

void AudioManager::OnWake() {
    SingletonComponent::OnWake();
    _pool.emplace(ObjectPool<AudioScript>::Settings{
        .create = [this] { return CreatePlayer(); },
        .onGet = [](AudioScript& player) { player.sceneObject()->SetActive(true); },
        .onRelease = [](AudioScript& player) { player.sceneObject()->SetActive(false); },
    });
}

Ref<AudioScript> AudioManager::CreatePlayer() {
    // Under the manager from the outset, so that a scene change in its first frame does not cut the sound off.
    const Ref<SceneObject> object = SceneObject::Create("Wendle.AudioScript", transform());
    // The player looks up its audio source with `FetchComponent`, so one has to be there before it
    // first plays.
    object->AddComponent<AudioSource>();
    return object->AddComponent<AudioScript>();
}

}  // namespace Wendle
