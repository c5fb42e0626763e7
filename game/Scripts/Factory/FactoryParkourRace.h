/*
 * Lends out the ordered race list of one shared asset and lets it be replaced at run time.
 */
#pragma once

#include "platform/assets/AssetRef.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Game {

/// The races, in order.
class FactoryParkourRace final : public Wendle::AssetSingleton<FactoryParkourRace> {
public:
    static void Describe(Platform::Fields<FactoryParkourRace>& fields);

    // Refers to the live vector: SetLevels changes what it shows and invalidates iterators into
    // it.
    static const std::vector<Platform::AssetRef>& levels() { return instance()->_levels; }

    /// In memory only.
    static void SetLevels(const std::vector<Platform::AssetRef>& value) { instance()->_levels = value; }

private:
    std::vector<Platform::AssetRef> _levels;
};

}  // namespace Game
