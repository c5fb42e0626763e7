/*
 * Supplies what the shared checkpoint screen asks of its mode: index, progress, percent decimals
 * and the ad placement for a skip.
 */
#pragma once

#include "game/Scripts/Logic/Checkpoint/CheckpointGUI.h"

namespace Game {

/// The tower's screen.
class Ascendo_GUI final : public CheckpointGUI {
    Wendle::WValue<int>& checkpointIndex() const override;
    float progress() const override;
    int percentDecimals() const override { return 0; }
    AdsPlacement adsSkip() const override { return AdsPlacement::Ascendo_Skip_Stage; }
};

}  // namespace Game
