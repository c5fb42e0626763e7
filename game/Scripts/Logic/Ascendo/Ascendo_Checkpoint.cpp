#include "game/Scripts/Logic/Ascendo/Ascendo_Checkpoint.h"

#include "game/Scripts/Data/DataAscendo.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/UI/UINotificationText.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<Ascendo_Checkpoint> kRegistration;

void Ascendo_Checkpoint::Describe(Fields<Ascendo_Checkpoint>& fields) {
    fields.Add("_vfx", &Ascendo_Checkpoint::_vfx);
    fields.Add("_sfx", &Ascendo_Checkpoint::_sfx);
    fields.Show("_index", &Ascendo_Checkpoint::_index);
}

void Ascendo_Checkpoint::OnCollisionEnter(Character& character) {
    if (!character.isPlayer() ||
        (DataAscendo::checkpointIndex().value() >= _index && !DataAscendo::checkpointPenalty())) {
        return;
    }
    DataAscendo::checkpointIndex().SetValue(_index);
    Instantiate(_vfx, {transform()->position(), transform()->rotation()});
    AudioManager::Play(_sfx);
    UINotificationText::Push("New checkpoint reached!");
    DataAscendo::SetCheckpointPenalty(false);
    AdsHelper::ShowInterstitialBreak(AdsPlacement::Ascendo_Checkpoint);
}

}  // namespace Game
