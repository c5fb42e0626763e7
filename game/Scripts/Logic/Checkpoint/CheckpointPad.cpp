/*
 * Supplies the effects and the drop-in point that the modes' checkpoints share; both take their
 * place and rotation from the pad's transform at the time of the call.
 */
#include "game/Scripts/Logic/Checkpoint/CheckpointPad.h"

#include "game/Scripts/Logic/Character/Character.h"
#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {

using namespace Platform;

void CheckpointPad::Describe(Fields<CheckpointPad>& fields) {
    fields.Add("_vfx", &CheckpointPad::_vfx);
    fields.Add("_sfx", &CheckpointPad::_sfx);
    fields.Show("_index", &CheckpointPad::_index);
}

void CheckpointPad::PlayFX() {
    Instantiate(_vfx, {transformCached()->position(), transformCached()->rotation()});
    Wendle::AudioManager::Play(_sfx);
}

void CheckpointPad::DropIn(Character& character) const {
    // One unit along the world's up axis, so a tilted pad does not shift the character sideways.
    character.Revive(transformCached()->position() + kUp, transformCached()->rotation());
}

}  // namespace Game
