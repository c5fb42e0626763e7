/*
 * Plays one configured sound on request; Describe lists Play as a method, so that events can call
 * it by name.
 */
#include "game/Scripts/Logic/UI/SoundCue.h"

#include "platform/fields/Fields.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {

using namespace Platform;

const Registration<SoundCue> kRegistration;

void SoundCue::Describe(Fields<SoundCue>& fields) {
    fields.Add("_sfx", &SoundCue::_sfx);
    fields.Method("Play", &SoundCue::Play);
}

void SoundCue::Play() {
    Wendle::AudioManager::Play(_sfx);
}

}  // namespace Game
