/*
 * Switches the action button between its jump and jetpack looks and fills the fuel gauge. The
 * joystick and the gauge's image are looked up at first use and kept.
 */
#include "game/Scripts/Logic/Player/PlayerGUI.h"

#include "platform/fields/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"

namespace Game {

using namespace Platform;

const Registration<PlayerGUI> kRegistration;

void PlayerGUI::Describe(Fields<PlayerGUI>& fields) {
    fields.Add("_objJump", &PlayerGUI::_objJump);
    fields.Add("_objJetPack", &PlayerGUI::_objJetPack);
    fields.Add("_objJetPackFuel", &PlayerGUI::_objJetPackFuel);
    fields.Add("_objMove", &PlayerGUI::_objMove);
    fields.Add("_objLook", &PlayerGUI::_objLook);
    fields.Add("_objAction", &PlayerGUI::_objAction);
    fields.Add("_objBlock", &PlayerGUI::_objBlock);
    fields.Add("_objSkill", &PlayerGUI::_objSkill);
}

// The lookup waits for the first call, so callers need not care whether this component has
// started. The move object must carry a Joystick.
Ref<Joystick> PlayerGUI::joystickMove() {
    if (!_joystickMove) {
        _joystickMove = _objMove->GetComponent<Joystick>();
    }
    return _joystickMove;
}

void PlayerGUI::SetJetPackFuel(float progress) {
    if (!_imgJetPackFuelProgress) {
        _imgJetPackFuelProgress = _objJetPackFuel->transform()->child(0)->GetComponent<Image>();
    }
    _imgJetPackFuelProgress->SetFill(progress);
}

void PlayerGUI::OnStart() {
    // Gives a known look to begin with, whatever the scene has switched on.
    SetJump();
}

void PlayerGUI::ShowJetpack(bool isShown) {
    // Exactly one of the two buttons is active after this, and the gauge goes with the jetpack's.
    _objJump->SetActive(!isShown);
    _objJetPack->SetActive(isShown);
    _objJetPackFuel->SetActive(isShown);
}

}  // namespace Game
