/*
 * Gives static access to the arena's ordered levels. The entries are Refs to level assets of their
 * own, and the vector is lent by reference, not copied.
 */
#pragma once

#include "game/Scripts/Factory/Parrix_LevelConfig.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Game {

/// The arena's levels, in order.
class FactoryParrix final : public Wendle::AssetSingleton<FactoryParrix> {
public:
    static void Describe(Platform::Fields<FactoryParrix>& fields);

    static const std::vector<Platform::Ref<Parrix_LevelConfig>>& levelConfigs() { return instance()->_levelConfigs; }

private:
    std::vector<Platform::Ref<Parrix_LevelConfig>> _levelConfigs;
};

}  // namespace Game
