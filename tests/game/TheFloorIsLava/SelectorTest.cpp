/*
 * Plays the level picker from end to end in simulated time: the master draws an offer of three
 * levels, the selector screen is opened and built with it, the cards spin, and a press then starts
 * a level. Spin() keeps the drawn levels in the fixture and returns the cards sorted from left to
 * right, so cards and offer can be compared index by index. The start callbacks append to one
 * shared list, and from it the tests tell whether a press was taken or ignored.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <set>

#include "game/Scripts/Data/DataTheFloorIsLava.h"
#include "game/Scripts/Factory/FactoryTheFloorIsLava.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelSelection.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelSelection_Item.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Master.h"
#include "platform/device/Screen.h"
#include "platform/scene/World.h"
#include "tests/game/Ads/FreeAdsTest.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {
namespace {

using namespace Platform;
using Card = Ref<TheFloorIsLava_LevelSelection_Item>;
using Config = Ref<TheFloorIsLava_LevelConfig>;

class LavaSelectorTest : public FreeAdsTest {
protected:
    Ref<TheFloorIsLava_LevelSelection> Open() {
        // The push is asynchronous and its handle is dropped, so a few frames have to pass before
        // the screen can be found in the world.
        Wendle::ViewHelper::PushAsync(AssetRef("Screens/TheFloorIsLavaSelector")).Forget();
        RunFrames(3);
        return World::Find<TheFloorIsLava_LevelSelection>();
    }

    /// Spins to the end, and gives the cards that show from left to right.
    std::vector<Card> Spin() {
        offer = TheFloorIsLava_Master::GetThreeConfigs();
        const auto selector = Open();
        selector->Construct(FactoryTheFloorIsLava::levelConfigs(), offer);
        selector->eventStart.Add(selector.get(), [this](Config config) { started.push_back(config); });
        // One second in, the cards are still moving, so the tap that follows must start nothing.
        // The spin has to be over at 3.3 s in all.
        RunSeconds(1.);
        Tap(Vector2{Screen::size()} / 2.f);  // Too early.
        RunSeconds(2.3);
        std::vector<Card> cards = World::FindAll<TheFloorIsLava_LevelSelection_Item>();
        // Sorting by x makes index 1 the middle card, whatever order the search returns.
        std::ranges::sort(cards, {}, [](const Card& card) { return card->transform()->localPosition().x; });
        return cards;
    }

    std::array<Config, 3> offer;
    std::vector<Config> started;
};

TEST_F(LavaSelectorTest, TheOfferIsTheNextLevelBetweenTwoOthersWithARewardOnTheRight) {
    const std::vector<Config>& levels = FactoryTheFloorIsLava::levelConfigs();
    // The win count wraps round the list: if it held 7 levels, 7 wins would give index 0 and 20
    // wins index 6. INT_MAX checks the far end of the range.
    for (const int wins : {0, 1, 4, 6, 7, 20, INT_MAX}) {
        DataTheFloorIsLava::SetWinCount(wins);
        for (int draw = 0; draw < 20; ++draw) {
            const auto [left, middle, right] = TheFloorIsLava_Master::GetThreeConfigs();
            EXPECT_EQ(middle, levels[wins % levels.size()]);
            EXPECT_EQ((std::set{left.get(), middle.get(), right.get()}).size(), 3u);
            // A reward level is spare when neither the left nor the middle card has taken it. The
            // right card must be a reward exactly when such a level exists.
            const auto isSpareReward = [&](const Config& level) {
                return level->isReward() && level != left && level != middle;
            };
            EXPECT_EQ(right->isReward(), std::ranges::any_of(levels, isSpareReward));
        }
    }
}

TEST_F(LavaSelectorTest, TheSpinStopsOnTheOfferAtAnyFrameRateAndWidth) {
    for (const int rate : {10, 30, 60, 144}) {
        for (const int width : {960, 1280, 1680}) {
            for (int round = 0; round < 4; ++round) {
                framesPerSecond = rate;
                // Four rates, three widths and four rounds make 48 runs, each with its own seed,
                // which is printed on a mismatch so that the run can be repeated.
                ++seed;
                Relaunch();
                Screen::SetSize({width, 720});
                const std::vector<Card> cards = Spin();
                // An assertion that stops the test, since the lines below index the cards.
                ASSERT_EQ(cards.size(), 3u);
                EXPECT_NEAR(cards[1]->transform()->localPosition().x, 0.f, 0.5f);
                EXPECT_EQ((std::array{cards[0]->config(), cards[1]->config(), cards[2]->config()}), offer)
                    << "seed " << seed;
            }
        }
    }
    // The list gathers over all 48 runs, so a single early tap taken in any of them shows here.
    EXPECT_THAT(started, testing::IsEmpty());
}

TEST_F(LavaSelectorTest, OnlyTheFirstPressStartsALevelAndOnlyAWonLevelHasItsBadge) {
    // With no wins the middle card is the front level (index 0), so completing it puts the badge
    // on cards[1] and not on cards[0].
    FactoryTheFloorIsLava::levelConfigs().front()->data().Complete();
    const std::vector<Card> cards = Spin();
    EXPECT_FALSE(cards[0]->sceneObject()->FindChild("Face/Completed")->activeSelf());
    EXPECT_TRUE(cards[1]->sceneObject()->FindChild("Face/Completed")->activeSelf());

    TapText(offer[2]->title());
    // Calls the handler of another card directly after the tap; the list must still hold the
    // tapped level alone.
    cards[0]->Button_OnClick();
    RunSeconds(1.);
    EXPECT_THAT(started, testing::ElementsAre(offer[2]));
    EXPECT_FALSE(cards[0]);
}

TEST_F(LavaSelectorTest, ACardWithTheAdBadgeStartsOnlyAfterItsReward) {
    const Card card = Spin()[1];
    card->ConstructStart({card.get(), [this](Config config) { started.push_back(config); }}, true);
    TapText(offer[1]->title());
    RunSeconds(3.);
    EXPECT_THAT(started, testing::IsEmpty()) << "there is no ad to show";

    // With free ads the same press earns its reward although there is still no ad to show, so the
    // level starts.
    MakeAdsFree();
    TapText(offer[1]->title());
    RunSeconds(1.);
    EXPECT_THAT(started, testing::ElementsAre(offer[1]));
}

TEST_F(LavaSelectorTest, AListThatCannotBeRiggedIsRefusedWithTheCountsAllowed) {
    const auto selector = Open();
    // These counts fall in the gaps of the message: below 4, then 5 and 6, and 31. The list
    // repeats one level and the offer is left empty, so the refusal must come from the count.
    for (const size_t count : {3, 5, 6, 31}) {
        const std::vector<Config> levels(count, FactoryTheFloorIsLava::levelConfigs().front());
        EXPECT_THAT([&] { selector->Construct(levels, {}); },
                    testing::ThrowsMessage<std::invalid_argument>(
                        testing::EndsWith("4, 7 to 9, 11 to 14, 16 to 29, 32 or more")));
    }
}

}  // namespace
}  // namespace Game
