/*
 * Plays rounds of the Parrix mode and checks what the player sees and what is saved. The arena
 * fixture opens a level from a list of opponent types; the tests then kill fighters or press the
 * weapon offer, let time run, and read the texts, the saved counts and the sword in hand. Round
 * starts are counted through an event subscription, so when that subscription is made decides
 * which starts are counted.
 */
#include <gmock/gmock.h>

#include "game/Scripts/Data/SavedValues.h"
#include "game/Scripts/Logic/Parrix/Parrix_SwordManager.h"
#include "game/Scripts/Logic/Parrix/Parrix_WeaponSelect.h"
#include "nollex/NollexSDK.h"
#include "tests/game/Parrix/ArenaTest.h"

namespace Game {
namespace {

using namespace Platform;
using testing::Contains;
using testing::MatchesRegex;
using Wendle::StaticBus;

struct ParrixLevel : ArenaTest {
    void OpenWithAds(const std::string& ads) {
        BeRegularPlayer(ads);
        Nollex::NollexSDK::Init();
        Open("Normal_1, Normal_1");
        // Subscribed after the level is open, so the count holds just the starts that follow the
        // offer.
        StaticBus<Event_Parrix_LevelStart>::Subscribe(this, [this] { ++rounds; });
        RunSeconds(3.6);
    }

    int swordInHand() const { return sword->GetComponentInChildren<Parrix_SwordManager>()->currentSwordId; }

    int rounds = 0;
};

TEST_F(ParrixLevel, NoticesAndCounterFollowTheKillsAndTheLastOneWinsOnce) {
    DataParrix::SetLoseCount(1);
    Open("Normal_1, Normal_1, Normal_1, Normal_1");
    EXPECT_TRUE(ShowsText("Level  1"));
    EXPECT_TRUE(ShowsText("4/4"));
    StartRound();
    // The round already under way is not counted: this comes after StartRound.
    StaticBus<Event_Parrix_LevelStart>::Subscribe(this, [this] { ++rounds; });

    fighters[0]->Die();
    EXPECT_TRUE(ShowsText("3/4"));
    EXPECT_THAT(Texts(), Contains(MatchesRegex("Player[0-9]{4} kill Player[0-9]{4}")));
    // The next round starts about 3 seconds after a kill; the runs of 2.9 and 0.2 seconds close in
    // on that moment from both sides.
    RunSeconds(2.9);
    EXPECT_EQ(rounds, 0);
    RunSeconds(0.2);
    EXPECT_EQ(rounds, 1);

    // Makes the player the one credited with the next kill, which turns the notice from two
    // numbered names into "You kill".
    ball->preTarget = player->transform();
    fighters[1]->Die();
    EXPECT_THAT(Texts(), Contains(MatchesRegex("You kill <color=#FF0000> Player[0-9]{4}</color>")));
    RunSeconds(3.1);
    fighters[2]->Die();
    EXPECT_TRUE(ShowsText("<color=#FF0000>SOLO</color>"));
    EXPECT_FALSE(ShowsText("1/4"));
    RunSeconds(3.1);

    fighters[3]->Die();
    // The second death of the last fighter must not win again, or the level index would be 2.
    fighters[3]->Die();
    EXPECT_EQ(DataParrix::levelIndex(), 1);
    EXPECT_EQ(DataParrix::loseCount(), 0);
    RunSeconds(1.9);
    EXPECT_FALSE(ShowsText("Continue"));
    EXPECT_TRUE(RunUntil([] { return ShowsText("Continue"); }, 1.5));
}

TEST_F(ParrixLevel, OpponentsEaseAfterTwoLosses) {
    using enum AIType;
    // The row for one loss is the level as written. After two, Normal_2 becomes Normal_1, Normal_3
    // becomes Normal_2 and Target_2 becomes Target_1, while Normal_1 and Target_1 have nothing
    // lower to go to.
    const std::vector<AIType> byLosses[] = {{Normal_1, Normal_2, Normal_3, Target_1, Target_2},
                                            {Normal_1, Normal_1, Normal_2, Target_1, Target_1}};
    for (const int losses : {1, 2}) {
        Relaunch();
        DataParrix::SetLoseCount(losses);
        Open("Normal_1, Normal_2, Normal_3, Target_1, Target_2");
        std::vector<AIType> kinds;
        for (const Ref<Parrix_AI_Character>& fighter : fighters) {
            kinds.push_back(fighter->aiType);
        }
        EXPECT_EQ(kinds, byLosses[losses - 1]);
    }
}

TEST_F(ParrixLevel, SenselessSavedLevelStillPlays) {
    // Below nothing means the first level; beyond any play, the most that a player could reach. A win adds one.
    for (const auto& [saved, mended] : {std::pair{-7, 0}, {INT32_MAX, SavedValues::kLargestCount}}) {
        DataParrix::SetLevelIndex(saved);
        DataParrix::SetLoseCount(saved);
        Relaunch();
        Open("Normal_1");
        StartRound();
        fighters[0]->Die();
        // From -7 the index is mended to 0 and the win makes it 1; the largest count must still
        // take one more.
        EXPECT_EQ(DataParrix::levelIndex(), mended + 1);
        EXPECT_EQ(DataParrix::loseCount(), 0);
    }
}

TEST_F(ParrixLevel, OfferStartsTheGameOnceHoweverItIsPressed) {
    OpenWithAds("fill");
    // Read while the offer is open, since it is gone from the scene by the end.
    const int offered = World::Find<Parrix_WeaponSelect>()->b;
    Tap(Centre("Option2"));
    RunSeconds(3.1);
    TapText("Close");
    // Late presses on either way out must neither start a second round nor swap the sword won by
    // the ad.
    for (const char* button : {"NoThanks", "NoThanks", "Option1"}) {
        Tap(Centre(button));
    }
    RunSeconds(3.4);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(swordInHand(), offered);
    EXPECT_FALSE(World::FindNamed("WeaponOffer"));
}

TEST_F(ParrixLevel, OfferStaysWhenTheAdFails) {
    OpenWithAds("show-fails");
    Tap(Centre("Option1"));
    // Longer than the 3.4 seconds in which an accepted offer starts its round, so a start by
    // mistake would show up.
    RunSeconds(4);
    EXPECT_EQ(rounds, 0);
    EXPECT_EQ(swordInHand(), 0);
    EXPECT_TRUE(ShowsText("No thanks"));
}

TEST_F(ParrixLevel, OfferIsAlwaysTwoDifferentSwordsBeyondTheFirst) {
    // Both numbers begin at 0, which the check refuses, so the first draw also proves that the two
    // are written.
    for (int draw = 0, a = 0, b = 0; draw < 200; ++draw) {
        Parrix_WeaponSelect::GenerateTwoDistinctNumbers(a, b);
        ASSERT_TRUE(a != b && std::min(a, b) >= 1 && std::max(a, b) <= 7) << a << " " << b;
    }
}

}  // namespace
}  // namespace Game
