#pragma once

#include "game/Scripts/Logic/ParkourRace/ParkourRace_Entrant.h"

namespace Game {

class Player;

/// Enters the player, who is held at the start until the countdown is over.
class ParkourRace_Player : public ParkourRace_Entrant {
    static Platform::Ref<Player> _player();

    void StaticBus_ParkourRace_Construct_Complete() override;
    void StaticBus_ParkourRace_Gameplay_Start() override;
    void Character_EventDie();

    int _checkpointIndex = 0;
};

}  // namespace Game
