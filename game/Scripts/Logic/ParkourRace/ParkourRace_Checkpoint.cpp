#include "game/Scripts/Logic/ParkourRace/ParkourRace_Checkpoint.h"

#include "game/Scripts/Event/ParkourRace/ParkourRace_Events.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<ParkourRace_Checkpoint> kRegistration;

void ParkourRace_Checkpoint::Describe(Fields<ParkourRace_Checkpoint>& fields) {
    fields.Add("_vfx", &ParkourRace_Checkpoint::_vfx);
    fields.Add("_sfx", &ParkourRace_Checkpoint::_sfx);
    fields.Show("_index", &ParkourRace_Checkpoint::_index);
}

void ParkourRace_Checkpoint::PlayFX() {
    Instantiate(_vfx, {transform()->position(), transform()->rotation()});
    AudioManager::Play(_sfx);
}

void ParkourRace_Checkpoint::OnCollisionEnter(Character& character) {
    StaticBus<Event_ParkourRace_Checkpoint>::Post({this, &character});
}

}  // namespace Game
