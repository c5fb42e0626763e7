/*
 * Registers the player's settings as a saved block, lists its fields and has Init repair them.
 */
#include "game/Scripts/Data/DataSettings.h"

#include "game/Scripts/Data/SavedValues.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataSettings> kRegistration;

void DataSettings::Describe(Fields<DataSettings>& fields) {
    fields.Add("_soundVolume", &DataSettings::_soundVolume);
    fields.Add("_musicVolume", &DataSettings::_musicVolume);
    fields.Add("_vibration", &DataSettings::_vibration);
}

void DataSettings::Init() {
    WDataBlock::Init();
    // A missing or NaN volume becomes 1, while 1.5 is clamped to 1 and -0.2 to 0.
    SavedValues::MendVolume(_soundVolume);
    SavedValues::MendVolume(_musicVolume);
    SavedValues::FillIfMissing(_vibration, true);
}

}  // namespace Game
