#pragma once

#include "game/Scripts/Logic/Character/CharacterKCInput.h"
#include "platform/scene/Component.h"

namespace Platform {
struct Pointer;
}

namespace Game {

class Player;

/// Turns the on-screen controls into the character's and the camera's input.
class PlayerControl : public Platform::Component {
public:
    static void Describe(Platform::Fields<PlayerControl>& fields);

    bool useMobileControl() const { return _useMobileControl; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFocus(bool hasFocus) override;

    void Character_EventDie();
    void Look_EventDrag(const Platform::Pointer& pointer);
    void Look_EventDragEnd();
    void Action_EventDown();
    void Action_EventUp();

    float _lookSensitive = 20.f;  ///< The camera's input for one inch of drag.
    bool _useMobileControl = false;
    Platform::Ref<Player> _player;
    CharacterKCInputPlayer _input;
    bool _inputActionDown = false;
    bool _inputActionConsumed = true;  ///< The last press has had its jump.
    float _inputLookX = 0.f;           ///< Inches, in this frame.
    float _inputLookY = 0.f;
    float _inputMoveX = 0.f;
    float _inputMoveY = 0.f;
};

}  // namespace Game
