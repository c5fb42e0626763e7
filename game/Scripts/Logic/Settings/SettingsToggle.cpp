/*
 * A button that flips one setting, chosen by `_type`. It keeps no state of its own: drawing and
 * clicking both read the value from `DataSettings`.
 */
#include "game/Scripts/Logic/Settings/SettingsToggle.h"

#include "game/Scripts/Data/DataSettings.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<SettingsToggle> kRegistration;

void SettingsToggle::Describe(Fields<SettingsToggle>& fields) {
    fields.Add("_objOn", &SettingsToggle::_objOn);
    fields.Add("_objOff", &SettingsToggle::_objOff);
    fields.Add("_type", &SettingsToggle::_type);
}

void SettingsToggle::UpdateUI() {
    _objOn->SetActive(_isOn());
    _objOff->SetActive(!_isOn());
}

void SettingsToggle::OnWake() {
    UIButtonBase::OnWake();
    UpdateUI();
}

void SettingsToggle::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    // The setting is written first, because `UpdateUI` reads it back.
    SetIsOn(!_isOn());
    UpdateUI();
}

// A volume counts as on at any level above zero. At 0.4 a click writes 0, and the next click
// writes 1, so the earlier level is not restored.
bool SettingsToggle::_isOn() const {
    switch (_type) {
        case Type::Music:
            return DataSettings::musicVolume().value() > 0.f;
        case Type::Sound:
            return DataSettings::soundVolume().value() > 0.f;
        case Type::Vibration:
            return DataSettings::vibration().value();
    }
    // Reached only if `_type` holds something other than the three enumerators.
    return false;
}

void SettingsToggle::SetIsOn(bool isOn) {
    switch (_type) {
        case Type::Music:
            return DataSettings::musicVolume().SetValue(isOn ? 1.f : 0.f);
        case Type::Sound:
            return DataSettings::soundVolume().SetValue(isOn ? 1.f : 0.f);
        case Type::Vibration:
            return DataSettings::vibration().SetValue(isOn);
    }
}

}  // namespace Game
