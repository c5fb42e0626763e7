/*
 * Ties the character, the camera and the on-screen controls together by events. The character's
 * death and revival go out on the event bus, booster messages come in from it, and the jetpack's
 * fuel is copied to its gauge every frame. Size runs both ways: a move of the slider sets the
 * character's scale, and a change of that scale sets the zoom and the slider. The bus is joined on
 * wake and left on destroy, while the character and the slider are listened to from the start on.
 */
#include "game/Scripts/Logic/Player/Player.h"

#include "game/Scripts/Event/Booster/Event_Booster.h"
#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Factory/BoosterConfig.h"
#include "game/Scripts/Factory/FactoryCharacter.h"
#include "game/Scripts/Logic/Camera/CameraManager.h"
#include "game/Scripts/Logic/Camera/CameraThirdPerson.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Character/CharacterRenderer.h"
#include "game/Scripts/Logic/Character/CharacterScale.h"
#include "game/Scripts/Logic/Player/PlayerControl.h"
#include "game/Scripts/Logic/Player/PlayerGUI.h"
#include "game/Scripts/Logic/Player/PlayerGUIScale.h"
#include "game/Scripts/Logic/Player/UIPointerClick.h"
#include "game/Scripts/Logic/Player/UIPointerDrag.h"
#include "platform/device/Haptics.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using Wendle::StaticBus;

// The two pointer components have all their code in headers, so they are registered here with the
// player.
const Registration<Player, UIPointerClick, UIPointerDrag> kRegistration;

void Player::Describe(Fields<Player>& fields) {
    fields.Add("_character", &Player::_character);
    fields.Add("_cameraManager", &Player::_cameraManager);
    fields.Add("_gui", &Player::_gui);
    fields.Add("_guiScale", &Player::_guiScale);
    fields.Add("_control", &Player::_control);
}

void Player::SetEnabled(bool isEnabled) {
    _character->sceneObject()->SetActive(isEnabled);
    _gui->sceneObject()->SetActive(isEnabled);
    // The control sits on this same object, where its OnWake looks the player up, so only that
    // component is switched. Deactivating its object would take the player along.
    _control->SetEnabled(isEnabled);
}

void Player::SetEnabledScale(bool isEnabled) {
    _guiScale->SetEnabled(isEnabled);
}

void Player::OnWake() {
    SingletonComponent::OnWake();
    StaticBus<Event_Booster>::Subscribe(this, &Player::StaticBus_Booster);
}

void Player::OnDestroy() {
    SingletonComponent::OnDestroy();
    // The bus is static and outlives the scene that this player goes with, so the subscription has
    // to be taken back here.
    StaticBus<Event_Booster>::Unsubscribe(this, &Player::StaticBus_Booster);
}

void Player::OnStart() {
    _character->eventRevive.Add(this, &Player::Character_EventRevive);
    _character->eventDie.Add(this, &Player::Character_EventDie);
    _character->scale()->eventScaleChanged.Add(this, &Player::CharacterScale_EventScaleChanged);
    _character->rendererComp()->LoadSkin(FactoryCharacter::GetSkinCurrent());
    _guiScale->eventValueChanged.Add(this, &Player::GUIScale_EventValueChanged);
}

void Player::OnFrame() {
    // Copied even while the gauge is hidden, so it is already right when a jetpack brings it up.
    _gui->SetJetPackFuel(_character->controller()->jetPackFuel());
}

void Player::Character_EventDie() {
    StaticBus<Event_Player_Die>::Post(Event_Player_Die{_character});
    Haptics::Vibrate();
}

void Player::Character_EventRevive() {
    StaticBus<Event_Player_Revive>::Post(Event_Player_Revive{_character});
}

void Player::StaticBus_Booster(const Event_Booster* message) {
    // The end of a booster is dealt with before the config is read. It clears whichever booster
    // the character has, as no type is passed on.
    if (!message->isActive) {
        _gui->SetJump();
        _character->DeactiveBooster();
        return;
    }
    const BoosterType type = message->config->type();
    _character->ActiveBooster(type);
    if (type == BoosterType::JetPack) {
        _gui->SetJetpack();
    } else {
        // Set outright, so that another booster that follows a jetpack takes the jetpack's button
        // and gauge away.
        _gui->SetJump();
    }
}

void Player::CharacterScale_EventScaleChanged(float scale) {
    _cameraManager->cameraThirdPerson()->Zoom(scale);
    // Keeps the slider in step when something other than the slider changed the size.
    _guiScale->SetValue(scale);
}

void Player::GUIScale_EventValueChanged(float value) {
    _character->scale()->SetScale(value);
}

}  // namespace Game
