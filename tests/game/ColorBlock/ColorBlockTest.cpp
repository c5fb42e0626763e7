/*
 * Plays rounds of the colour game in its real scene, and runs its countdown banner alone. The
 * fixture loads the scene and counts drops through the event bus, so the tests advance from one
 * drop to the next instead of by fixed times. With the player hovering out of the way, what is
 * measured is the number of tiles left, the fate of the opponents and the round index. A death or
 * a revive is then placed between drops to see whether the rounds go on, stop or repeat.
 */
#include <gmock/gmock.h>

#include <map>

#include "game/Scripts/Event/ColorBlock/ColorBlock_Events.h"
#include "game/Scripts/Factory/FactoryColorBlock.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_AI_Character.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_ColorNotify.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Master.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Platform.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_PlatformManager.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Result/ResultRevive.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "nollex/NollexSDK.h"
#include "platform/assets/SceneLoad.h"
#include "platform/motor/Motor.h"
#include "tests/support/ServicesTest.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {
namespace {

using namespace Platform;
using testing::ElementsAre;

class ColorBlock : public Testing::ServicesTest {
protected:
    ColorBlock() {
        SceneLoad::LoadNow("MiniGame_ColorBlock");
        Wendle::StaticBus<Event_ColorBlock_PlatformHide>::Subscribe(&listener, [this] { ++drops; });
    }

    static Character& player() { return *Player::instance()->character(); }
    static ColorBlock_PlatformManager& floor() { return *ColorBlock_PlatformManager::instance(); }
    static int TilesShowing() { return static_cast<int>(World::FindAll<ColorBlock_Platform>().size()); }

    // Compares with the count at the call, so drops that have already happened don't satisfy it.
    void RunToNextDrop() {
        const int before = drops;
        ASSERT_TRUE(RunUntil([&] { return drops > before; }));
    }

    /// Out of everyone's way, where no tile is needed.
    static void Hover() {
        player().motor()->Place({0.f, 5.f, 0.f}, {});
        player().SetEnabled(false);
    }

    Object listener;
    int drops = 0;
};

TEST_F(ColorBlock, OpensOnAnEvenlyMixedFloorAndCountsTheSecondsDown) {
    RunSeconds(0.5);
    std::map<const ColorBlock_ColorConfig*, int> tiles;
    for (const Ref<ColorBlock_Platform>& tile : floor().platforms()) {
        ++tiles[tile->colorConfig()];
    }
    const auto& colors = FactoryColorBlock::colorConfigs();
    // The remainder of the division goes to the last colour: 50 tiles in 6 colours, for example,
    // would be 8 each and 10 of the last.
    const int each = TilesShowing() / static_cast<int>(colors.size());
    EXPECT_EQ(tiles[&colors.front()], each);
    EXPECT_EQ(tiles[&colors.back()], each + TilesShowing() % static_cast<int>(colors.size()));

    // The half second already run puts each check in the middle of its second, at 0.5, 1.5 and
    // 2.5, away from the moment when the text changes.
    for (const char* text : {"Game start in 3 seconds", "Game start in 2 seconds", "Game start in 1 second"}) {
        EXPECT_TRUE(ShowsText(text)) << text;
        EXPECT_FALSE(floor().colorConfig());
        RunSeconds(1);
    }
    ASSERT_TRUE(floor().colorConfig());
    EXPECT_TRUE(ShowsText(floor().colorConfig()->name()));
    EXPECT_FALSE(ShowsText("Game start in 1 second"));
}

TEST_F(ColorBlock, TheSafeTilesDwindleTheOpponentsDropOutAndADeathAfterTheWinOffersNothing) {
    Hover();
    std::vector<int> safeTiles;
    for (int round = 0; round < 10; ++round) {
        RunToNextDrop();
        safeTiles.push_back(TilesShowing());
        // Leaves the opponents time to fall after the drop before their state is read.
        RunSeconds(2.4);
        const auto opponents = World::FindAll<ColorBlock_AI_Character>();
        const auto isAlive = [&](int index) {
            return opponents.at(index)->GetComponent<Character>()->state() == Character::State::Normal;
        };
        if (round == 0) {
            // Two that pick the same tile may crowd one of them off it.
            EXPECT_GE(isAlive(1) + isAlive(2) + isAlive(3) + isAlive(4), 3);
        }
        // A doomed one can be lucky, when it is crossing a safe tile, but it walks off that too.
        if (round % 2 == 1) {
            // One more opponent must be out after each odd round: index 0 after round 1, index 1
            // after round 3, up to index 4 after round 9. That is why the check in round 0 leaves
            // index 0 out.
            EXPECT_FALSE(isAlive(round / 2)) << round;
        }
    }
    // One safe tile fewer each round from 10, until round 7 reaches 3 and the number stays there.
    EXPECT_THAT(safeTiles, ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 3, 3));
    RunSeconds(0.2);
    // The tenth round is over by now, so this death must bring no revive offer beside the single
    // win screen, and no further drop.
    player().Die();
    RunSeconds(10);
    EXPECT_EQ(World::FindAll<ResultWin>().size(), 1u);
    EXPECT_FALSE(World::Find<ResultRevive>());
    EXPECT_EQ(drops, 10);
}

TEST_F(ColorBlock, ADeathStopsTheRoundsAndAReviveReplaysTheSameOneOnAWholeFloor) {
    BeRegularPlayer();
    Nollex::NollexSDK::Init();
    Hover();
    RunToNextDrop();
    RunToNextDrop();
    player().Die();
    RunSeconds(10);
    // Ten seconds pass with the count unchanged, which shows that the death stopped the rounds.
    EXPECT_EQ(drops, 2);

    TapText("Revive");
    RunSeconds(3.1);
    TapText("Close");
    RunSeconds(1);
    EXPECT_TRUE(player().motor()->grounding().isStable);
    EXPECT_EQ(TilesShowing(), static_cast<int>(floor().platforms().size()));
    RunToNextDrop();
    // The death came in the second round, index 1, so the replay has the same index and again
    // leaves 9 tiles, not the 8 of the round after.
    EXPECT_EQ(World::Find<ColorBlock_Master>()->roundIndex(), 1);
    EXPECT_EQ(TilesShowing(), 9);
}

TEST_F(ColorBlock, TheBannerCountsInTenthsEvenFromBeforeItsFirstFrame) {
    // In steps of a tenth, 3.0 down to 0.0 makes 31 texts, and 2.0 down to 0.1 makes 20.
    for (const auto& [seconds, count, last] : {std::tuple{3.f, 31u, "0.0"}, {2.f, 20u, "0.1"}}) {
        Relaunch();
        const auto banner = Spawn("use: ColorBlock/Screen")->GetComponentInChildren<ColorBlock_ColorNotify>();
        // Started before a frame has run since the banner was spawned, so the countdown can't rely
        // on an earlier frame.
        const FlowHandle countdown = banner->Countdown(&FactoryColorBlock::colorConfigs()[0], seconds).Forget();
        std::vector<std::string> shown;
        for (RunFrames(); countdown.isRunning(); RunFrames()) {
            // A text stays up for several frames, so it is recorded only when it differs from the
            // last one.
            if (shown.empty() || shown.back() != Texts().back()) {
                shown.push_back(Texts().back());
            }
        }
        EXPECT_EQ(shown.size(), count);
        EXPECT_EQ(shown.back(), last);
        EXPECT_FALSE(banner->sceneObject()->activeSelf());
    }
}

}  // namespace
}  // namespace Game
