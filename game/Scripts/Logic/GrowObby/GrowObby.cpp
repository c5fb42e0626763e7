/*
 * Runs a course in which size matters, by adding scale and its hints to the shared classes.
 * Checkpoints and the master post bus messages, which the characters and the player component
 * answer. Hint zones post a third kind, and the player component hands it on to the size display.
 * A character's scale goes back to 1 on death and on each checkpoint it adopts.
 */
#include "game/Scripts/Logic/GrowObby/GrowObby.h"

#include "game/Scripts/Data/DataGrowObby.h"
#include "game/Scripts/Factory/FactoryGrowObby.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterScale.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Player/PlayerGUIScale.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using Wendle::StaticBus;

const Registration<GrowObby_Stage, GrowObby_StageManager, GrowObby_GUI, GrowObby_Checkpoint, GrowObby_Character,
                   GrowObby_Master, GrowObby_Player, GrowObby_Tutorial>
    kRegistration;

// Progress, counts and delays come from this course's own data and factory, so playing it leaves
// the other course's progress alone.
const CourseRules kGrowObby{
    .checkpointIndex = DataGrowObby::checkpointIndex,
    .checkpointCount = FactoryGrowObby::checkpointCount,
    .checkpointSize = FactoryGrowObby::checkpointSize,
    .reviveDelay = FactoryGrowObby::reviveDelay,
    .checkpoints = GrowObby_StageManager::checkpoints,
    .adsSkip = AdsPlacement::GrowObby_Skip_Stage,
    .adsCheckpoint = AdsPlacement::GrowObby_Checkpoint,
    .adsDie = AdsPlacement::GrowObby_Die,
    .adsWinContinue = AdsPlacement::GrowObby_Win_Continue,
    .adsWinHome = AdsPlacement::GrowObby_Win_Home,
};

void GrowObby_Checkpoint::OnTriggerEnter(Character& character) {
    StaticBus<Event_GrowObby_Checkpoint>::Post({this, &character});
}

void GrowObby_Character::OnWake() {
    StaticBus<Event_GrowObby_Checkpoint>::Subscribe(this, &GrowObby_Character::StaticBus_GrowObby_Checkpoint);
}

void GrowObby_Character::OnDestroy() {
    StaticBus<Event_GrowObby_Checkpoint>::Unsubscribe(this, &GrowObby_Character::StaticBus_GrowObby_Checkpoint);
    CourseCharacter::OnDestroy();
}

void GrowObby_Character::Character_EventDie() {
    // The shared handling of death still has to run; the override only adds the reset.
    CourseCharacter::Character_EventDie();
    character()->scale()->SetScale(1.f);
}

void GrowObby_Character::StaticBus_GrowObby_Checkpoint(const Event_GrowObby_Checkpoint* message) {
    // Resets only when TryAdopt accepts, so a touch that it refuses leaves the size as it is.
    if (TryAdopt(message->checkpoint, message->character)) {
        character()->scale()->SetScale(1.f);
    }
}

void GrowObby_Master::PostConstructed() {
    StaticBus<Event_GrowObby_Constructed>::Post();
}

void GrowObby_Player::OnWake() {
    CoursePlayer::OnWake();
    StaticBus<Event_GrowObby_Constructed>::Subscribe(this, &GrowObby_Player::StaticBus_GrowObby_Constructed);
    StaticBus<Event_GrowObby_Tutorial>::Subscribe(this, &GrowObby_Player::StaticBus_GrowObby_Tutorial);
}

void GrowObby_Player::OnDestroy() {
    StaticBus<Event_GrowObby_Constructed>::Unsubscribe(this, &GrowObby_Player::StaticBus_GrowObby_Constructed);
    StaticBus<Event_GrowObby_Tutorial>::Unsubscribe(this, &GrowObby_Player::StaticBus_GrowObby_Tutorial);
}

Ref<CourseCharacter> GrowObby_Player::Enrol(Player& rig) {
    // The size display belongs to the rig, and this course turns it on while the other's Enrol
    // does not.
    rig.guiScale()->SetEnabled(true);
    return rig.character()->sceneObject()->AddComponent<GrowObby_Character>();
}

void GrowObby_Player::StaticBus_GrowObby_Constructed() {
    InitCharacter();
    UpdateTutorialIndicator();
}

void GrowObby_Player::StaticBus_GrowObby_Tutorial(const Event_GrowObby_Tutorial* message) {
    // Goes through the Player singleton, so the rig must exist by the time a zone posts. Zones
    // post only for the player's own character, which comes with the rig.
    Player::instance()->guiScale()->SetTutorial(message->isUp, message->isEnabled);
}

void GrowObby_Tutorial::Describe(Fields<GrowObby_Tutorial>& fields) {
    fields.Add("_isUp", &GrowObby_Tutorial::_isUp);
}

// Entering a zone with _isUp set posts true, true, and leaving it posts true, false, so the hint
// ends with the visit. Characters other than the player's post nothing.
void GrowObby_Tutorial::Announce(const Character& character, bool isInside) const {
    if (character.isPlayer()) {
        StaticBus<Event_GrowObby_Tutorial>::Post({_isUp, isInside});
    }
}

}  // namespace Game
