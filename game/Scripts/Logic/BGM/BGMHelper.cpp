/*
 * Keeps the current music player in run-wide state and replaces it when a different clip is asked
 * for.
 */
#include "game/Scripts/Logic/BGM/BGMHelper.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/RunState.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Audio/AudioScript.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

Ref<AudioScript>& _asBGM() {
    return RunState<Ref<AudioScript>, BGMHelper>::Get();
}

}  // namespace

void BGMHelper::Play(Ref<AudioConfig> config) {
    // Clips are compared, not configs, so two configs that share a clip do not restart it.
    if (_asBGM() && _asBGM()->audioSource()->clip() == config->clip()) {
        return;
    }
    Stop();
    _asBGM() = AudioManager::Play(config, true);
}

void BGMHelper::Stop() {
    // The reference is emptied as it is taken, so a second call finds null and does nothing.
    if (const Ref<AudioScript> player = std::exchange(_asBGM(), nullptr)) {
        player->Stop();
    }
}

}  // namespace Game
