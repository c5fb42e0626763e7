#pragma once

#include "platform/scene/Component.h"

namespace Game {

class Player;

/// On the root of each arena: where the fighters start.
class Parrix_Map final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_Map>& fields);

    Platform::Ref<Platform::Transform> playerStartPosition;
    std::vector<Platform::Ref<Platform::Transform>> AiStartPosition;  ///< At least one for each opponent of a level.
};

/// For an arena that is laid out in its scene: moves the player's rig to the start.
class Parrix_Map_Manager final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_Map_Manager>& fields);

private:
    void OnStart() override;

    Platform::Ref<Platform::Transform> _pStartPosition;
    Platform::Ref<Player> _player;
};

}  // namespace Game
