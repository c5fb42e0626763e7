#pragma once

#include "game/Scripts/Factory/MiniGameConfig.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Game {

/// The home screen's catalogue, in the order shown.
class FactoryMiniGame final : public Wendle::AssetSingleton<FactoryMiniGame> {
public:
    static void Describe(Platform::Fields<FactoryMiniGame>& fields);

    static const std::vector<Platform::Ref<MiniGameConfig>>& configs() { return instance()->_configs; }

private:
    std::vector<Platform::Ref<MiniGameConfig>> _configs;
};

}  // namespace Game
