#pragma once

#include "wendle/Runtime/Components/SingletonComponent.h"

namespace Game {

/// Lives for the whole run, and keeps sound, vibration and ads in step with what the player has chosen.
class GameInit final : public Wendle::SingletonComponent<GameInit> {
public:
    /// The engine runs it at start-up.
    static void StartupInit();
    static void InitRemoveAds();

    void InitSettings();
    void InitDebug() {}

private:
    void OnStart() override;
    void SettingsVibrationValue_EventValueChanged(bool isOn);
};

}  // namespace Game
