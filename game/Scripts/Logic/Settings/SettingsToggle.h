/*
 * Declares a button that shows one of two objects to match a stored setting.
 */
#pragma once

#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Game {

/// Switches one setting on and off.
class SettingsToggle final : public Wendle::UIButtonBase {
public:
    enum class Type { Music, Sound, Vibration };

    static void Describe(Platform::Fields<SettingsToggle>& fields);

    // Call this after changing the setting elsewhere; the toggle itself redraws only on waking and
    // on its own click.
    void UpdateUI();

private:
    void OnWake() override;
    void Button_OnClick() override;

    bool _isOn() const;
    void SetIsOn(bool isOn);

    Platform::Ref<Platform::SceneObject> _objOn;
    Platform::Ref<Platform::SceneObject> _objOff;
    Type _type = Type::Music;
};

}  // namespace Game
