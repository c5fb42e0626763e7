/*
 * Gathers the joystick, the look drags and the action button into the input of the character and
 * the camera. The pointer events only store what happened; OnFrame then hands the movement and the
 * button to the character, and OnLateFrame hands the drag to the camera. One button serves two
 * uses: with the jetpack booster it counts for as long as it is held, without it each press gives
 * one jump.
 */
#include "game/Scripts/Logic/Player/PlayerControl.h"

#include <utility>

#include "game/Scripts/Logic/Camera/CameraManager.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Player/PlayerGUI.h"
#include "game/Scripts/Logic/Player/UIPointerClick.h"
#include "game/Scripts/Logic/Player/UIPointerDrag.h"
#include "platform/device/Screen.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Joystick.h"

namespace Game {

using namespace Platform;

const Registration<PlayerControl> kRegistration;

void PlayerControl::Describe(Fields<PlayerControl>& fields) {
    fields.Add("_lookSensitive", &PlayerControl::_lookSensitive);
}

void PlayerControl::OnWake() {
    _player = GetComponent<Player>();
}

void PlayerControl::OnStart() {
    _useMobileControl = true;
    _player->character()->eventDie.Add(this, &PlayerControl::Character_EventDie);

    UIPointerDrag& look = *_player->gui()->objLook()->GetComponent<UIPointerDrag>();
    look.eventDrag.Add(this, &PlayerControl::Look_EventDrag);
    look.eventDragEnd.Add(this, &PlayerControl::Look_EventDragEnd);

    UIPointerClick& action = *_player->gui()->objAction()->GetComponent<UIPointerClick>();
    action.eventDown.Add(this, &PlayerControl::Action_EventDown);
    action.eventUp.Add(this, &PlayerControl::Action_EventUp);
}

void PlayerControl::OnFrame() {
    const Joystick& joystick = *_player->gui()->joystickMove();
    _input.moveAxisRight = _inputMoveX = joystick.horizontal();
    _input.moveAxisForward = _inputMoveY = joystick.vertical();

    const Character& character = *_player->character();
    const bool hasJetpack = character.boosterJetpackEnabled();
    _input.jetpackDown = hasJetpack && _inputActionDown;
    // Reading the flag also spends the press. A press clears it, so the first frame gives true and
    // sets it again, and the next gives false although the button is still held.
    _input.jumpDown = !hasJetpack && !std::exchange(_inputActionConsumed, true);
    _input.cameraRotation = _player->cameraManager()->cameraTransform()->rotation();
    character.controller()->SetInputs(_input);
}

void PlayerControl::OnLateFrame() {
    // Taken and zeroed in one go, since a finger that rests sends no new drag and the camera would
    // otherwise go on turning. At the default sensitivity, a drag of 0.1 inch gives an input of 2.
    _player->cameraManager()->UpdateInput(std::exchange(_inputLookX, 0.f) * _lookSensitive,
                                          std::exchange(_inputLookY, 0.f) * _lookSensitive, 0.f);
}

// Runs when the focus is lost and when it returns, so the input is cleared both times.
void PlayerControl::OnFocus(bool) {
    _input.Reset();
}

void PlayerControl::Character_EventDie() {
    _input.Reset();
}

void PlayerControl::Look_EventDrag(const Pointer& pointer) {
    // Pixels become inches, so the same finger travel counts the same on every screen: 40 pixels
    // at 400 dpi are 0.1.
    _inputLookX = pointer.movement.x / Screen::dpi();
    _inputLookY = pointer.movement.y / Screen::dpi();
}

void PlayerControl::Look_EventDragEnd() {
    _inputLookX = _inputLookY = 0.f;
}

void PlayerControl::Action_EventDown() {
    _inputActionDown = true;
    _inputActionConsumed = false;
}

void PlayerControl::Action_EventUp() {
    // The consumed flag is left alone, so a tap that begins and ends between two frames still gets
    // its jump.
    _inputActionDown = false;
}

}  // namespace Game
