#pragma once

#include "game/Scripts/Logic/Checkpoint/CheckpointPad.h"

namespace Game {

/// A pad of a race, which counts when it is stood on.
class ParkourRace_Checkpoint final : public CheckpointPad {
public:
    void OnCollisionEnter(Character& character) override;
};

}  // namespace Game
