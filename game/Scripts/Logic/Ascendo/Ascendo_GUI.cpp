/*
 * Binds the shared checkpoint screen to the tower's data: the checkpoint index comes from
 * DataAscendo, the progress from Ascendo_Helper.
 */
#include "game/Scripts/Logic/Ascendo/Ascendo_GUI.h"

#include "game/Scripts/Data/Ascendo_Helper.h"
#include "game/Scripts/Data/DataAscendo.h"
#include "platform/fields/Fields.h"

namespace Game {

const Platform::Registration<Ascendo_GUI> kRegistration;

Wendle::WValue<int>& Ascendo_GUI::checkpointIndex() const {
    return DataAscendo::checkpointIndex();
}

float Ascendo_GUI::progress() const {
    return Ascendo_Helper::GetProgress();
}

}  // namespace Game
