/*
 * Divides the saved checkpoint index by the tower's checkpoint count: 5 of 20 gives 0.25, and -1
 * gives -0.05.
 */
#include "game/Scripts/Data/Ascendo_Helper.h"

#include "game/Scripts/Data/DataAscendo.h"
#include "game/Scripts/Factory/FactoryAscendo.h"

namespace Game {

float Ascendo_Helper::GetProgress() {
    return static_cast<float>(DataAscendo::checkpointIndex().value()) /
           static_cast<float>(FactoryAscendo::checkpointCount());
}

}  // namespace Game
