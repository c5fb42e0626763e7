/*
 * Ties the shared course classes to one course through a table of rules and two bus messages. A
 * touched checkpoint posts one, and each character of the course hears it and may adopt the
 * checkpoint. The master posts the other, and only then does the player's side set up its
 * character and the arrow. Whoever subscribes in OnWake unsubscribes in OnDestroy, so that the bus
 * keeps no handler of a destroyed object.
 */
#include "game/Scripts/Logic/EasyObby/EasyObby.h"

#include "game/Scripts/Data/DataEasyObby.h"
#include "game/Scripts/Factory/FactoryEasyObby.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using Wendle::StaticBus;

const Registration<EasyObby_Stage, EasyObby_StageManager, EasyObby_GUI, EasyObby_Checkpoint, EasyObby_Character,
                   EasyObby_Master, EasyObby_Player>
    kRegistration;

// The first five entries are functions rather than values, so nothing is read while this constant
// is initialized; the checkpoint list, for one, is asked of the singleton at each call.
const CourseRules kEasyObby{
    .checkpointIndex = DataEasyObby::checkpointIndex,
    .checkpointCount = FactoryEasyObby::checkpointCount,
    .checkpointSize = FactoryEasyObby::checkpointSize,
    .reviveDelay = FactoryEasyObby::reviveDelay,
    .checkpoints = EasyObby_StageManager::checkpoints,
    .adsSkip = AdsPlacement::EasyObby_Skip_Stage,
    .adsCheckpoint = AdsPlacement::EasyObby_Checkpoint,
    .adsDie = AdsPlacement::EasyObby_Die,
    .adsWinContinue = AdsPlacement::EasyObby_Win_Continue,
    .adsWinHome = AdsPlacement::EasyObby_Win_Home,
};

void EasyObby_Checkpoint::OnTriggerEnter(Character& character) {
    StaticBus<Event_EasyObby_Checkpoint>::Post({this, &character});
}

void EasyObby_Character::OnWake() {
    StaticBus<Event_EasyObby_Checkpoint>::Subscribe(this, &EasyObby_Character::StaticBus_EasyObby_Checkpoint);
}

void EasyObby_Character::OnDestroy() {
    StaticBus<Event_EasyObby_Checkpoint>::Unsubscribe(this, &EasyObby_Character::StaticBus_EasyObby_Checkpoint);
    CourseCharacter::OnDestroy();
}

// Comes for every touch in the course, other characters' included, so the toucher is passed on
// with the checkpoint for TryAdopt to judge.
void EasyObby_Character::StaticBus_EasyObby_Checkpoint(const Event_EasyObby_Checkpoint* message) {
    TryAdopt(message->checkpoint, message->character);
}

void EasyObby_Master::PostConstructed() {
    StaticBus<Event_EasyObby_Constructed>::Post();
}

void EasyObby_Player::OnWake() {
    CoursePlayer::OnWake();
    StaticBus<Event_EasyObby_Constructed>::Subscribe(this, &EasyObby_Player::StaticBus_EasyObby_Constructed);
}

void EasyObby_Player::OnDestroy() {
    StaticBus<Event_EasyObby_Constructed>::Unsubscribe(this, &EasyObby_Player::StaticBus_EasyObby_Constructed);
}

Ref<CourseCharacter> EasyObby_Player::Enrol(Player& rig) {
    return rig.character()->sceneObject()->AddComponent<EasyObby_Character>();
}

void EasyObby_Player::StaticBus_EasyObby_Constructed() {
    InitCharacter();
    UpdateTutorialIndicator();
}

}  // namespace Game
