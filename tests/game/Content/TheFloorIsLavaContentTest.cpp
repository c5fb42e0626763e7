/*
 * Plays each lava level with three seeds, with the player waiting on top while the opponents try
 * to climb.
 */
#include <algorithm>

#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "tests/game/TheFloorIsLava/LavaRoundTest.h"

namespace Game {
namespace {

using namespace Platform;

class TheFloorIsLavaContentTest : public LavaRoundTest, public testing::WithParamInterface<int> {};

TEST_P(TheFloorIsLavaContentTest, TheTopStaysAboveTheLavaAndSomeOpponentsReachIt) {
    int survivors = 0;
    for (seed = 1; seed <= 3; ++seed) {
        Relaunch();
        const auto config = FactoryTheFloorIsLava::levelConfigs().at(GetParam());
        EXPECT_TRUE(config->thumbnail());
        Enter(config);
        // The spawn point must offer at least two ways on, so opponents can part from the start.
        EXPECT_GE(level().points()->spawnPoint()->GetComponent<AIWaypoint>()->next().size(), 2u);
        StandOnTop();
        // The level config is cleared when the round is over, which serves here as the signal for
        // its end.
        ASSERT_TRUE(RunUntil([] { return !TheFloorIsLava_Static::levelConfig(); }, 60.)) << config->name();
        RunSeconds(0.5);
        EXPECT_FALSE(isDead());
        for (const Ref<AI>& opponent : World::FindAll<AI>()) {
            survivors += opponent->character()->state() == Character::State::Normal;
        }
    }
    // The sum over the three seeds, so one round may end without a survivor.
    EXPECT_GE(survivors, 3);
}

// The upper bound is left out, giving indices 0 to 6. The count of seven in the next test keeps
// this range complete.
INSTANTIATE_TEST_SUITE_P(EveryLevel, TheFloorIsLavaContentTest, testing::Range(0, 7));

TEST_F(LavaRoundTest, ThereAreSevenLevelsOfWhichTwoOrMoreAreRewards) {
    const auto& levels = FactoryTheFloorIsLava::levelConfigs();
    EXPECT_EQ(levels.size(), 7u);
    EXPECT_GE(std::ranges::count_if(levels, [](const auto& level) { return level->isReward(); }), 2);
}

}  // namespace
}  // namespace Game
