/*
 * Loads the race levels one by one, checks their waypoint graphs, and then lets the opponents run
 * them to the finish.
 */
#include <gmock/gmock.h>

#include "game/Scripts/Factory/FactoryParkourRace.h"
#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "tests/game/ParkourRace/RaceTest.h"

namespace Game {
namespace {

using namespace Platform;
using ParkourRaceContent = RaceTest;

int LevelCount() {
    return static_cast<int>(FactoryParkourRace::levels().size());
}

TEST_F(ParkourRaceContent, EachOfFiveLevelsHasCheckpointsABranchAndNoDeadEnd) {
    EXPECT_GE(LevelCount(), 5);
    for (int index = 0; index < LevelCount(); ++index) {
        Load(index);
        SCOPED_TRACE(level().name());
        EXPECT_GE(level().checkpoints().size(), 4u);
        int branches = 0;
        for (const Ref<AIWaypoint>& waypoint : level().GetComponentsInChildren<AIWaypoint>()) {
            branches += waypoint->next().size() > 1;
            // A waypoint without a successor is allowed only at the finish, and the finish must
            // have none. Anything else would be a dead end or a way past the end.
            EXPECT_EQ(waypoint->next().empty(), waypoint->sceneObject() == level().finish()->sceneObject())
                << waypoint->Path();
        }
        EXPECT_GE(branches, 1);
    }
}

TEST_F(ParkourRaceContent, BothOpponentsFinishEveryLevel) {
    for (int index = 0; index < LevelCount(); ++index) {
        // The loop variable is the fixture's own seed, set before the restart so that each run
        // begins with it.
        for (seed = 1; seed <= 2; ++seed) {
            Relaunch();
            Load(index);
            RunToStart();
            const auto hasFinished = [](const auto& racer) { return racer->checkpoint() == level().finish(); };
            // Both must be at the finish within the same 100 seconds.
            EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(opponents, hasFinished); }, 100.))
                << level().name() << ", seed " << seed;
        }
    }
}

}  // namespace
}  // namespace Game
