/*
 * Plays a sound on pointer down, without waiting for the release, and falls back to the common
 * one, looked up at each press.
 */
#include "game/Scripts/Logic/UI/UIButtonSfx.h"

#include "game/Scripts/Factory/FactoryAudio.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {

using namespace Platform;

const Registration<UIButtonSfx> kRegistration;

void UIButtonSfx::Describe(Fields<UIButtonSfx>& fields) {
    fields.Add("_sfxOverride", &UIButtonSfx::_sfxOverride);
}

void UIButtonSfx::OnPointerDown(const Pointer&) {
    Wendle::AudioManager::Play(_sfxOverride ? _sfxOverride : FactoryAudio::sfxUIButtonClick());
}

}  // namespace Game
