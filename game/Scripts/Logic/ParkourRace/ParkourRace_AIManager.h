#pragma once

#include <array>

#include "game/Scripts/Logic/ParkourRace/ParkourRace_Entrant.h"
#include "platform/assets/Template.h"

namespace Game {

class AI;

/// Enters the two opponents, who follow the level's waypoints once the countdown is over.
class ParkourRace_AIManager : public ParkourRace_Entrant {
public:
    static void Describe(Platform::Fields<ParkourRace_AIManager>& fields);

private:
    void OnWake() override;
    void InitAI();
    void StaticBus_ParkourRace_Construct_Complete() override;
    void StaticBus_ParkourRace_Gameplay_Start() override;

    Platform::Ref<Platform::Template> _aiTemplate;

    /// Seconds of rest at each waypoint. They run as fast as the player, so this is all that they lose.
    Platform::Vector2 _idleDurationRange{0.1f, 0.5f};
    std::array<Platform::Ref<AI>, 2> _ai;
};

/// Marks an opponent of the race.
class ParkourRace_AI : public Platform::Component {};

}  // namespace Game
