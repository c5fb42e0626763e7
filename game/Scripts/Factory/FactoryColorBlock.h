/*
 * Holds the dance floor's colours by value in one shared asset. colorConfigs() lends the vector
 * itself, so a caller must not keep the reference longer than the instance lives.
 */
#pragma once

#include "game/Scripts/Factory/ColorBlock_ColorConfig.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Game {

/// The dance floor's colours.
class FactoryColorBlock final : public Wendle::AssetSingleton<FactoryColorBlock> {
public:
    static void Describe(Platform::Fields<FactoryColorBlock>& fields);

    static const std::vector<ColorBlock_ColorConfig>& colorConfigs() { return instance()->_colorConfigs; }

private:
    std::vector<ColorBlock_ColorConfig> _colorConfigs;
};

}  // namespace Game
