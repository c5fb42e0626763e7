/*
 * Plays a character's jump sound on request and keeps one footstep sound running for its whole
 * life. OnStart starts the footsteps unheard; OnFrame then moves them along with the character and
 * switches their audio source on or off by how it moves. Without a footstep sound, the related
 * steps do nothing.
 */
#include "game/Scripts/Logic/Character/CharacterSfx.h"

#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "platform/audio/AudioSource.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {

using namespace Platform;

const Registration<CharacterSfx> kRegistration;

void CharacterSfx::Describe(Fields<CharacterSfx>& fields) {
    fields.Add("_sfxFootsteps", &CharacterSfx::_sfxFootsteps);
    fields.Add("_sfxJump", &CharacterSfx::_sfxJump);
    fields.Add("_footstepThreshold", &CharacterSfx::_footstepThreshold);
}

void CharacterSfx::PlayJump() {
    Wendle::AudioManager::PlayAt(_sfxJump, transformCached()->position());
}

void CharacterSfx::OnStart() {
    _asFootsteps = _sfxFootsteps ? Wendle::AudioManager::Play(_sfxFootsteps, true) : nullptr;
    SetFootstepsHeard(false);
    _kinematicController = GetComponent<CharacterKC>();
}

void CharacterSfx::OnFrame() {
    if (_asFootsteps) {
        const Motor& motor = *_kinematicController->motor();
        _asFootsteps->transform()->SetPosition(transformCached()->position());
        // Steps need an enabled motor, stable ground and a speed strictly above the threshold:
        // with 0.5, a speed of exactly 0.5 is silent.
        SetFootstepsHeard(motor.enabled() && motor.grounding().isStable &&
                          Length(motor.baseVelocity()) > _footstepThreshold);
    }
}

void CharacterSfx::OnDisable() {
    // OnFrame stops with the component, so steps heard at that moment would otherwise go on.
    SetFootstepsHeard(false);
}

void CharacterSfx::OnDestroy() {
    // The sound was started through the audio manager and not as a part of this object, so it is
    // stopped here.
    if (_asFootsteps) {
        _asFootsteps->Stop();
    }
}

void CharacterSfx::SetFootstepsHeard(bool areHeard) {
    if (_asFootsteps) {
        _asFootsteps->audioSource()->SetEnabled(areHeard);
    }
}

}  // namespace Game
