/*
 * Puts the player's character into the race once the course is constructed, disables it there, and
 * enables it when gameplay starts. From construction on, a death of that character shows an
 * interstitial break.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Player.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<ParkourRace_Player> kRegistration;

Ref<Player> ParkourRace_Player::_player() {
    return Player::instance();
}

void ParkourRace_Player::StaticBus_ParkourRace_Construct_Complete() {
    Character& character = *_player()->character();
    Enter(character, {0.f, 0.5f, 0.f});
    // Undone by StaticBus_ParkourRace_Gameplay_Start, so that event has to come after this one.
    character.SetEnabled(false);
    character.eventDie.Add(this, &ParkourRace_Player::Character_EventDie);
}

void ParkourRace_Player::StaticBus_ParkourRace_Gameplay_Start() {
    _player()->character()->SetEnabled(true);
}

void ParkourRace_Player::Character_EventDie() {
    AdsHelper::ShowInterstitialBreak(AdsPlacement::ParkourRace_Die);
}

}  // namespace Game
