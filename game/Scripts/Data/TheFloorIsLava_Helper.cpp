/*
 * Counts the completed levels and divides by the number of levels.
 */
#include "game/Scripts/Data/TheFloorIsLava_Helper.h"

#include <algorithm>

#include "game/Scripts/Factory/FactoryTheFloorIsLava.h"

namespace Game {

float TheFloorIsLava_Helper::GetProgress() {
    const auto& levels = FactoryTheFloorIsLava::levelConfigs();
    const auto completed = std::ranges::count_if(levels, [](const auto& level) { return level->data().isCompleted(); });
    // Both are cast first, as whole-number division would turn 3 of 12 into 0 instead of 0.25.
    return static_cast<float>(completed) / static_cast<float>(levels.size());
}

}  // namespace Game
