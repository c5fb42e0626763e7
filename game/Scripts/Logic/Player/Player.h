#pragma once

#include "wendle/Runtime/Components/SingletonComponent.h"

namespace Game {

class CameraManager;
class Character;
class PlayerControl;
class PlayerGUI;
class PlayerGUIScale;
struct Event_Booster;

/// The one player rig of a mode's scene: the way to the player's character, cameras and controls.
class Player : public Wendle::SingletonComponent<Player> {
public:
    static void Describe(Platform::Fields<Player>& fields);

    Platform::Ref<Character> character() const { return _character; }
    Platform::Ref<CameraManager> cameraManager() const { return _cameraManager; }
    Platform::Ref<PlayerGUI> gui() const { return _gui; }
    Platform::Ref<PlayerGUIScale> guiScale() const { return _guiScale; }
    Platform::Ref<PlayerControl> control() const { return _control; }

    /// Shows or hides the character and the controls; it does not switch this component.
    void SetEnabled(bool isEnabled);

    /// Shows or hides the size slider.
    void SetEnabledScale(bool isEnabled);

protected:
    bool _keepAcrossScenes() const override { return false; }
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnStart() override;
    void OnFrame() override;

    void Character_EventDie();
    void Character_EventRevive();
    void StaticBus_Booster(const Event_Booster* message);
    void CharacterScale_EventScaleChanged(float scale);
    void GUIScale_EventValueChanged(float value);

    Platform::Ref<Character> _character;
    Platform::Ref<CameraManager> _cameraManager;
    Platform::Ref<PlayerGUI> _gui;
    Platform::Ref<PlayerGUIScale> _guiScale;
    Platform::Ref<PlayerControl> _control;
};

}  // namespace Game
