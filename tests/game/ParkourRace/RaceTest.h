/*
 * Gives race tests a loaded level with its racers in place, and a way to run on to the start. Load
 * comes first, as it fills opponents and brings up the scene whose level the tests then read
 * through level(). RunToStart follows while the countdown is still running.
 */
#pragma once

#include "game/Scripts/Data/DataParkourRace.h"
#include "game/Scripts/Event/ParkourRace/ParkourRace_Events.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Character.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Checkpoint.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Level.h"
#include "platform/assets/SceneLoad.h"
#include "platform/scene/World.h"
#include "tests/support/UiTest.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

class RaceTest : public Testing::UiTest {
protected:
    /// Runs until the racers have taken their places.
    void Load(int racesWon) {
        DataParkourRace::SetLevelIndex(racesWon);
        Load();
    }

    /// With the count of races won as it was saved.
    void Load() {
        Platform::SceneLoad::LoadNow("MiniGame_ParkourRace");
        // Three racers are the player and two opponents. The list is taken only once all are
        // there, and then loses the player.
        ASSERT_TRUE(RunUntil([] { return Platform::World::FindAll<ParkourRace_Character>().size() == 3; }));
        opponents = Platform::World::FindAll<ParkourRace_Character>();
        std::erase_if(opponents, [](const auto& racer) { return racer->character()->isPlayer(); });
    }

    // Listens only from this call on, so the start event must still lie ahead.
    void RunToStart() {
        Platform::Object listener;
        bool hasStarted = false;
        Wendle::StaticBus<Event_ParkourRace_Gameplay_Start>::Subscribe(&listener, [&] { hasStarted = true; });
        ASSERT_TRUE(RunUntil([&] { return hasStarted; }));
    }

    static ParkourRace_Level& level() { return *ParkourRace_Static::level(); }

    std::vector<Platform::Ref<ParkourRace_Character>> opponents;
};

}  // namespace Game
