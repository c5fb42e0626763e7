/*
 * Starts either checkpoint course with a chosen stored checkpoint, moves the character by its
 * motor, lets simulated time pass, and then reads the stored index, the objects on show and the
 * character's place. Open has to come first, since it sets the rules and the character that the
 * other helpers read, and it relaunches, so a test may call it repeatedly. The player's progress
 * lives in the stored index, while an opponent's lives in its own current checkpoint.
 */
#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "game/Scripts/Data/DataEasyObby.h"
#include "game/Scripts/Data/DataGrowObby.h"
#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterScale.h"
#include "game/Scripts/Logic/EasyObby/EasyObby.h"
#include "game/Scripts/Logic/GrowObby/GrowObby.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "nollex/Ads/NollexAdsSdk.h"
#include "platform/assets/SceneLoad.h"
#include "platform/motor/Motor.h"
#include "tests/support/UiTest.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {
namespace {

using namespace Platform;

class CourseTest : public Testing::UiTest {
protected:
    void Open(const CourseRules& course, int stored) {
        Relaunch();
        rules = &course;
        // Written after the relaunch and before the scene starts, so that the course meets this
        // very number, even one far outside its range.
        rules->checkpointIndex().SetValue(stored);
        engine->Start(rules == &kEasyObby ? "MiniGame_EasyObby" : "MiniGame_GrowObby");
        // Ends Open before the next line can ask for a player that never appeared.
        ASSERT_TRUE(RunUntil(Player::hasInstance, 1));
        character = Player::instance()->character();
        RunSeconds(0.6);
    }

    const Transform& Pad(int index) const { return *rules->checkpoints().at(static_cast<size_t>(index))->transform(); }
    // The 3 units of slack let a character that is still dropping, or was pushed a little, count
    // as being there.
    bool StandsOn(int index) const { return Distance(character->transform()->position(), Pad(index).position()) < 3.f; }
    int stored() const { return rules->checkpointIndex().value(); }
    int last() const { return rules->checkpointCount() - 1; }

    // Teleports without touching the pads between, then leaves 0.1 seconds for the contact to be
    // handled, so a caller can check its effect at once.
    void StepOn(int index) {
        character->motor()->Place(Pad(index).position(), {});
        RunSeconds(0.1);
    }

    const CourseRules* rules = nullptr;
    Ref<Character> character;
};

TEST_F(CourseTest, StartsOnTheStoredCheckpointWhateverIsStored) {
    for (const CourseRules* course : {&kEasyObby, &kGrowObby}) {
        for (const int saved : {-1, 4, INT_MIN, INT_MAX}) {
            SCOPED_TRACE(saved);
            Open(*course, saved);
            // Both negative values give 0, INT_MAX gives the last checkpoint, and 4 stays 4.
            const int index = std::clamp(saved, 0, last());
            EXPECT_TRUE(StandsOn(index));
            EXPECT_LT(Angle(character->transform()->forward(), Pad(index).forward()), 1.f);
            // A negative number is replaced by 0 at the start, but one that is too high stays
            // stored: INT_MAX puts the character on the last pad and is still INT_MAX.
            EXPECT_EQ(stored(), std::max(saved, 0));
            EXPECT_FALSE(World::FindNamed("Confetti"));
            // Both need a next checkpoint, so of the four values only INT_MAX, which starts on the
            // last pad, shows neither.
            EXPECT_EQ(static_cast<bool>(World::FindNamed("Skip")), index < last());
            EXPECT_EQ(static_cast<bool>(World::FindNamed("Arrow")), index < last());
            // Starting on the last checkpoint is not a win, even once the usual delay of about a
            // second has passed.
            RunSeconds(1);
            EXPECT_FALSE(World::Find<ResultWin>());
        }
    }
}

TEST_F(CourseTest, ProgressOnlyGrowsAndADeathGoesBackToIt) {
    Open(kEasyObby, -1);
    StepOn(8);
    EXPECT_TRUE(World::FindNamed("Confetti"));
    EXPECT_TRUE(ShowsText("Progress: 25%"));
    EXPECT_EQ(World::FindNamed("Arrow")->transform()->position(), Pad(9).position());

    StepOn(3);
    EXPECT_EQ(stored(), 8);
    character->Die();
    // Revival falls between 1.9 and 2.1 seconds after the death. Until then the body stays at pad
    // 3, and then it goes to the stored 8, not to the pad touched last.
    RunSeconds(1.9);
    EXPECT_TRUE(StandsOn(3));
    RunSeconds(0.2);
    EXPECT_TRUE(StandsOn(8));
}

TEST_F(CourseTest, ASkipCostsAnAdAndCancelsAPendingRevival) {
    Open(kGrowObby, 2);
    Tap(Centre("Skip"));
    RunSeconds(0.5);
    EXPECT_EQ(stored(), 2) << "there is no ad";

    int revivals = 0;
    // Counting from before the death catches both the revival that the death has pending and the
    // one that the skip makes. A total of 1 after 3 seconds shows that the skip replaced the
    // other.
    character->eventRevive.Add(character.get(), [&] { ++revivals; });
    character->Die();
    // Raising the event directly gets past the ad that the button asks for.
    World::Find<CourseGUI>()->eventSkip.Raise();
    RunSeconds(3);
    EXPECT_EQ(stored(), 3);
    EXPECT_TRUE(StandsOn(3));
    EXPECT_EQ(revivals, 1);
}

TEST_F(CourseTest, ASkipFromTheLastStageWins) {
    for (const CourseRules* course : {&kEasyObby, &kGrowObby}) {
        // This is last() - 1, the highest index that still has a next checkpoint to skip to.
        Open(*course, course->checkpointCount() - 2);
        World::Find<CourseGUI>()->eventSkip.Raise();
        RunSeconds(0.9);
        EXPECT_EQ(stored(), last());
        EXPECT_TRUE(StandsOn(last()));
        EXPECT_FALSE(World::Find<ResultWin>());
        RunSeconds(0.3);
        EXPECT_TRUE(World::Find<ResultWin>());
        EXPECT_FALSE(World::FindNamed("Skip"));
    }
}

TEST_F(CourseTest, TheWinScreenWaitsForAnotherPushAndComesOnce) {
    Open(kGrowObby, 0);
    StepOn(last());
    RunSeconds(0.8);
    EXPECT_FALSE(World::Find<ResultWin>());
    // The win is due about a second after the last pad is reached, so this run of pushes, one a
    // frame, begins just before it and keeps the views busy.
    for (int frame = 0; frame < 15; ++frame) {
        Wendle::ViewHelper::PushAsync(AssetRef{"UI/View"}).Forget();
        RunFrames();
    }
    // Leaving the last pad and reaching it again must not bring a second win screen.
    StepOn(0);
    StepOn(last());
    RunSeconds(2);
    EXPECT_EQ(World::FindAll<ResultWin>(Search::All).size(), 1u);
}

TEST_F(CourseTest, TheWinScreenNeverFollowsThePlayerHome) {
    // Leaving one frame later in each round tries neighbouring moments around the time the win
    // screen is due, when its opening could run into the scene change.
    for (int frames = 52; frames < 58; ++frames) {
        Open(kGrowObby, 0);
        StepOn(last());
        RunFrames(frames);
        SceneLoad::LoadNow("Game");
        RunSeconds(2);
        EXPECT_FALSE(World::Find<ResultWin>(Search::All)) << frames;
    }
}

TEST_F(CourseTest, ANewCheckpointAndADeathEachResetTheSize) {
    Open(kGrowObby, 3);
    const auto sizeAfter = [&](const std::function<void()>& event) {
        // Starting from 2 makes the outcomes distinct: 1 means that the event reset the size, 2
        // that it did not.
        character->scale()->SetScale(2.f);
        event();
        return character->scale()->scaleCurrent();
    };
    // Checkpoint 2 lies behind the stored 3, so it is no progress and the size stays.
    EXPECT_EQ(sizeAfter([&] { StepOn(2); }), 2.f);
    EXPECT_EQ(sizeAfter([&] { StepOn(4); }), 1.f);
    EXPECT_EQ(sizeAfter([&] { character->Die(); }), 1.f);
}

TEST_F(CourseTest, AHintShowsOnlyWhileThePlayerIsInItsZone) {
    Open(kGrowObby, 0);
    const auto zones = World::FindAll<GrowObby_Tutorial>();
    ASSERT_EQ(zones.size(), 2u);
    for (const size_t zone : {0, 1}) {
        character->motor()->Place(zones[zone]->transform()->position(), {});
        RunSeconds(0.1);
        EXPECT_EQ(ShowsText("Shrink!"), zone == 0);
        EXPECT_EQ(ShowsText("Grow!"), zone == 1);
        StepOn(0);
        EXPECT_FALSE(ShowsText("Shrink!") || ShowsText("Grow!"));
    }
}

TEST_F(CourseTest, OpponentsKeepNearThePlayerWithoutTouchingTheProgress) {
    // From 3 before to 4 after the player's checkpoint, and never off the course: a fresh save stores none.
    Open(kEasyObby, -1);
    for (const Ref<AI>& opponent : World::FindAll<AI>()) {
        const int index = opponent->GetComponent<CourseCharacter>()->checkpointCurrent()->index();
        EXPECT_TRUE(index >= 0 && index <= 3) << index;
    }

    Open(kEasyObby, 10);
    const auto opponents = World::FindAll<AI>();
    ASSERT_EQ(opponents.size(), 5u);
    for (const Ref<AI>& opponent : opponents) {
        const int index = opponent->GetComponent<CourseCharacter>()->checkpointCurrent()->index();
        EXPECT_TRUE(index >= 7 && index <= 14) << index;
    }

    const Ref<CourseCharacter> racer = opponents[0]->GetComponent<CourseCharacter>();
    // A racer keeps checkpoints 7 to 15, one more than the range it starts in. Dying at 6, 16 or
    // the last one moves it back to somewhere from 7 to 14.
    for (const int diedAt : {6, 7, 15, 16, last()}) {
        racer->SetCheckpointCurrent(rules->checkpoints()[static_cast<size_t>(diedAt)]);
        racer->Revive();
        RunSeconds(0.1);
        racer->character()->Die();
        // Read with no time run since the death, so the new checkpoint must be chosen at the death
        // and not at the revival.
        const int index = racer->checkpointCurrent()->index();
        // The conditional takes the whole "or" as its test, and the range check belongs to its
        // last branch alone.
        EXPECT_TRUE(diedAt == 7 || diedAt == 15 ? index == diedAt : index >= 7 && index <= 14) << diedAt;
    }
    EXPECT_EQ(stored(), 10);

    // A checkpoint that an opponent reaches is its own progress, with no effect, no ad break and nothing stored.
    racer->SetCheckpointCurrent(rules->checkpoints()[11]);
    racer->character()->Revive(Pad(12).position(), {});
    RunSeconds(0.1);
    EXPECT_EQ(racer->checkpointCurrent()->index(), 12);
    EXPECT_EQ(stored(), 10);
    EXPECT_FALSE(World::FindNamed("Confetti"));
}

}  // namespace
}  // namespace Game
