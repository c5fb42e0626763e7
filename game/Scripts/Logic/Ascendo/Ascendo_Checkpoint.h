#pragma once

#include "game/Scripts/Logic/Checkpoint/CheckpointPad.h"

namespace Game {

/// A solid pad that becomes the stored checkpoint when the player lands on it: if it is higher than the stored one, or
/// after a declined revive whatever its height.
class Ascendo_Checkpoint final : public CheckpointPad {
public:
    void OnCollisionEnter(Character& character) override;
};

}  // namespace Game
