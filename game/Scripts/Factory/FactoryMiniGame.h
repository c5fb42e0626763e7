#pragma once

#include "game/Scripts/Factory/MiniGameConfig.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Game {

/// One entry of the catalogue, by the path of its tile's file. A file that is wrong leaves that tile out, with its
/// mistake in the log, so that one slip does not empty the home screen.
struct MiniGameEntry {
    Platform::Ref<MiniGameConfig> config;  ///< Absent when its file is wrong.

    static MiniGameEntry FromData(const Platform::Data& data);
    Platform::Data ToData() const;
};

/// The home screen's catalogue, in the order shown.
class FactoryMiniGame final : public Wendle::AssetSingleton<FactoryMiniGame> {
public:
    static void Describe(Platform::Fields<FactoryMiniGame>& fields);

    /// Those that loaded.
    static const std::vector<Platform::Ref<MiniGameConfig>>& configs() { return instance()->_loaded; }

private:
    void OnLoaded() override;

    std::vector<MiniGameEntry> _configs;
    std::vector<Platform::Ref<MiniGameConfig>> _loaded;
};

}  // namespace Game
