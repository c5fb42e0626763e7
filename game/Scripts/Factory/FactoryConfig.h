/*
 * Serves a revive delay and two layer masks through static getters that read the one shared
 * instance, so a mode needs no object of its own.
 */
#pragma once

#include "platform/scene/Layers.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Platform {
// A declaration is enough here, since Describe only takes a reference; the .cpp includes the full
// Fields.
template <class T>
class Fields;
}  // namespace Platform

namespace Game {

/// Settings that several modes share.
class FactoryConfig final : public Wendle::AssetSingleton<FactoryConfig> {
public:
    static void Describe(Platform::Fields<FactoryConfig>& fields);

    static float parkourRaceReviveDelay() { return instance()->_parkourRaceReviveDelay; }
    static Platform::LayerMask layerMaskDefault() { return instance()->_layerMaskDefault; }
    static Platform::LayerMask layerMaskLadder() { return instance()->_layerMaskLadder; }

private:
    float _parkourRaceReviveDelay = 2.f;    ///< Seconds.
    Platform::LayerMask _layerMaskDefault;  ///< Ordinary ground.
    Platform::LayerMask _layerMaskLadder;
};

}  // namespace Game
