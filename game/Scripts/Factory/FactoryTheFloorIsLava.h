/*
 * Gives static access to the lava levels. The vector belongs to the shared instance and is lent as
 * const, so callers can read the list but not reorder it.
 */
#pragma once

#include "game/Scripts/Factory/TheFloorIsLava_LevelConfig.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Game {

/// The lava levels.
class FactoryTheFloorIsLava final : public Wendle::AssetSingleton<FactoryTheFloorIsLava> {
public:
    static void Describe(Platform::Fields<FactoryTheFloorIsLava>& fields);

    static const std::vector<Platform::Ref<TheFloorIsLava_LevelConfig>>& levelConfigs() {
        return instance()->_levelConfigs;
    }

private:
    std::vector<Platform::Ref<TheFloorIsLava_LevelConfig>> _levelConfigs;
};

}  // namespace Game
