/*
 * Saves the checkpoint that the player touches, then plays its effects, shows a toast and asks for
 * an ad break.
 */
#include "game/Scripts/Logic/Ascendo/Ascendo_Checkpoint.h"

#include "game/Scripts/Data/DataAscendo.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/UI/UINotificationText.h"
#include "platform/fields/Fields.h"

namespace Game {

const Platform::Registration<Ascendo_Checkpoint> kRegistration;

void Ascendo_Checkpoint::OnCollisionEnter(Character& character) {
    if (!character.isPlayer() ||
        (DataAscendo::checkpointIndex().value() >= index() && !DataAscendo::checkpointPenalty())) {
        return;
    }
    DataAscendo::checkpointIndex().SetValue(index());
    PlayFX();
    UINotificationText::Push("New checkpoint reached!");
    // With the penalty cleared and the index saved, further contacts with this checkpoint return
    // early above.
    DataAscendo::SetCheckpointPenalty(false);
    AdsHelper::ShowInterstitialBreak(AdsPlacement::Ascendo_Checkpoint);
}

}  // namespace Game
