/*
 * Registers the asset of shared sounds and binds the button click sound to its key.
 */
#include "game/Scripts/Factory/FactoryAudio.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryAudio> kRegistration;

void FactoryAudio::Describe(Fields<FactoryAudio>& fields) {
    fields.Add("_sfxUIButtonClick", &FactoryAudio::_sfxUIButtonClick);
}

}  // namespace Game
