#pragma once

#include "game/Scripts/Event/TheFloorIsLava/TheFloorIsLavaEvents.h"
#include "game/Scripts/Logic/Result/RoundResult.h"

namespace Game {

/// Ends a lava round, and records a win.
class TheFloorIsLava_Result final : public RoundResult {
    void OnWake() override;
    void OnDestroy() override;
    void StaticBus_TheFloorIsLava_Result(const Event_TheFloorIsLava_Result* message) { End(message->isWin); }

    Placements placements() const override;
    void RecordWin() override;
    void PostRevive() override;
};

}  // namespace Game
