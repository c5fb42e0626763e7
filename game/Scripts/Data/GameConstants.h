#pragma once

#include <string_view>

namespace Game {

struct GameConstants {
    // Build indices, as `Settings/Engine.yaml` lists the scenes.
    static constexpr int sceneHome = 1;
    static constexpr int sceneTheFloorIsLava = 3;

    /// Opponents jump over a collider with this tag, as over a drop.
    static constexpr std::string_view tagKill = "Kill";
};

struct Constant {
    static constexpr std::string_view tagPlayer = "Player";
};

}  // namespace Game
