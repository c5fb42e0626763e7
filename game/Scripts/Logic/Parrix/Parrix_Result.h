/*
 * Hands the win flag of the arena's result message to RoundResult::End, and overrides what differs
 * for this game.
 */
#pragma once

#include "game/Scripts/Event/Parrix/ParrixEvents.h"
#include "game/Scripts/Logic/Result/RoundResult.h"

namespace Game {

/// Ends a level of the arena.
class Parrix_Result final : public RoundResult {
    void OnWake() override;
    void OnDestroy() override;
    void StaticBus_Parrix_Result(const Event_Parrix_Result* message) { End(message->isWin); }

    Placements placements() const override;
    void PostRevive() override;
};

}  // namespace Game
