/*
 * Fits the settings panel to the scene it opens in. Away from home it shows a button that loads
 * the home scene, and at home it hides that button and shrinks the panel.
 */
#include "game/Scripts/Logic/Settings/Settings.h"

#include "game/Scripts/Data/GameConstants.h"
#include "platform/fields/Fields.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Extensions/ExtensionsUiRect.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<Settings> kRegistration;

void Settings::Describe(Fields<Settings>& fields) {
    fields.Add("_panel", &Settings::_panel);
    fields.Add("_objHome", &Settings::_objHome);
}

void Settings::OnStart() {
    constexpr float kHeightAtHome = 385.f;
    constexpr float kHeightWithHomeButton = 495.f;

    const bool isAtHome = World::activeScene().buildIndex == GameConstants::sceneHome;
    _objHome->SetActive(!isAtHome);
    // The panel is 385 high at home and 495 elsewhere, which leaves 110 more for the button. This
    // is decided once, at start.
    ExtensionsUiRect::SetHeight(*_panel, isAtHome ? kHeightAtHome : kHeightWithHomeButton);
    _objHome->GetComponent<Button>()->onClick().Add(this, &Settings::BtnHome_OnClick);
}

void Settings::BtnHome_OnClick() {
    SceneLoaderHelper::Load(GameConstants::sceneHome);
}

}  // namespace Game
