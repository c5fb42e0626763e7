/*
 * Races the player against two opponents in the real scene, covering the countdown, the finish,
 * revivals, the progress bar and saved counts. A test loads a level, usually runs to the start,
 * and then moves racers onto checkpoints with Touch or calls the finish's collision handler
 * directly. The number of races won selects the level and changes only when the player wins.
 */
#include <climits>

#include "game/Scripts/Data/SavedValues.h"
#include "game/Scripts/Factory/FactoryParkourRace.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_GUI_Progress.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Result/ResultLose.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "platform/motor/Motor.h"
#include "platform/ui/UiRect.h"
#include "tests/game/ParkourRace/RaceTest.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"

namespace Game {
namespace {

using namespace Platform;

class ParkourRace : public RaceTest {
protected:
    static Character& player() { return *Player::instance()->character(); }

    // Puts the racer 0.6 above the checkpoint, so that it drops on and makes a real contact within
    // the 0.4 seconds.
    void Touch(Character& character, int checkpoint) {
        character.motor()->Place(level().checkpoints().at(checkpoint)->transform()->position() + 0.6f * kUp, {});
        RunSeconds(0.4);
    }

    static int finish() { return level().finish()->index(); }
};

TEST_F(ParkourRace, TheLevelNumberWrapsAroundTheListAndNobodyMovesBeforeTheGo) {
    const int count = static_cast<int>(FactoryParkourRace::levels().size());
    // Two past the end of the list gives level 2 again, while the number on screen does not wrap
    // and is one more than the races won.
    Load(count + 2);
    EXPECT_TRUE(FactoryParkourRace::levels()[2].path().ends_with(level().name()));
    // The key stays down through the whole countdown, so the player sets off as soon as movement
    // is allowed.
    Key("W", true);
    RunSeconds(4.4);
    EXPECT_TRUE(ShowsText("Level " + std::to_string(count + 3)));
    EXPECT_TRUE(ShowsText("GO!"));
    EXPECT_LT(Length(player().transform()->position()), 0.05f);
    EXPECT_LT(Distance(opponents[0]->transform()->position(), -kRight), 0.05f);
    RunSeconds(0.5);
    EXPECT_GT(player().transform()->position().z, 1.f);
}

TEST_F(ParkourRace, ThePlayersFirstTouchOfTheFinishDecides) {
    enum class Opponent { BeforeTheStart, First, Second };
    for (const Opponent opponent : {Opponent::BeforeTheStart, Opponent::First, Opponent::Second}) {
        Relaunch();
        Load(0);
        const auto touchAt = [&](Opponent moment) {
            if (opponent == moment) {
                level().finish()->OnCollisionEnter(*opponents[0]->character());
            }
        };
        // A touch before the start must count for nothing, so the player still wins this case.
        touchAt(Opponent::BeforeTheStart);
        RunToStart();
        touchAt(Opponent::First);
        Touch(player(), finish());
        touchAt(Opponent::Second);
        // A second touch by the player must neither open another result nor count another win.
        level().finish()->OnCollisionEnter(player());
        RunSeconds(2);

        // The player loses only if an opponent got there first during the race. One result opens
        // in every case, and the saved count rises from 0 only with a win.
        const size_t wins = opponent == Opponent::First ? 0 : 1;
        EXPECT_EQ(World::FindAll<ResultWin>().size(), wins);
        EXPECT_EQ(World::FindAll<ResultLose>().size(), 1 - wins);
        EXPECT_EQ(DataParkourRace::levelIndex(), static_cast<int>(wins));
    }
}

TEST_F(ParkourRace, ARacerRevivesAboveTheHighestCheckpointItTouched) {
    Load(0);
    RunToStart();
    // Touching 2 and then 1 shows that a lower checkpoint does not replace a higher one. The
    // opponent has touched nothing, so it goes back to checkpoint 0.
    Touch(player(), 2);
    Touch(player(), 1);
    for (const auto& [racer, checkpoint] : {std::pair{&player(), 2}, {opponents[0]->character().get(), 0}}) {
        racer->Die();
        RunSeconds(1.9);
        EXPECT_EQ(racer->state(), Character::State::Die);
        // The capture makes an ordinary pointer variable from the structured binding. The extra
        // 0.2 seconds put the revival between 1.9 and 2.1 seconds after the death.
        ASSERT_TRUE(RunUntil([racer = racer] { return racer->state() == Character::State::Normal; }, 0.2));
        EXPECT_LT(Distance(racer->motor()->transientPosition(),
                           level().checkpoints()[checkpoint]->transform()->position() + kUp),
                  0.01f);
    }
}

TEST_F(ParkourRace, TheBarShowsTheShareOfTheWayAndKeepsAFinisherAtItsEnd) {
    Load(0);
    RunToStart();
    Touch(*opponents[0]->character(), finish());
    // Going back to checkpoint 1 after the finish must not pull the marker back from the end of
    // the bar.
    Touch(*opponents[0]->character(), 1);
    // Switched off so that the character does not walk or fall away from the point it is about to
    // be given.
    player().SetEnabled(false);
    player().motor()->Place(
        Lerp(level().start()->transform()->position(), level().finish()->transform()->position(), 0.25f), {});
    RunFrames(2);
    const auto items = World::FindAll<ParkourRace_GUI_Progress_Item>();
    ASSERT_EQ(items.size(), 3u);
    const float width = items[0]->uiRect()->parent()->width();
    // Item 0 belongs to the opponent that finished and item 2 to the player, who is a quarter of
    // the way from start to finish.
    EXPECT_EQ(items[0]->uiRect()->anchoredPosition().x, width);
    EXPECT_NEAR(items[2]->uiRect()->anchoredPosition().x, width / 4.f, 0.1f);
}

TEST_F(ParkourRace, ASenselessSavedCountStillRacesARealLevel) {
    const int count = static_cast<int>(FactoryParkourRace::levels().size());
    // A count below nothing means none won; one beyond any play is held at the largest that a player could reach.
    const struct {
        int saved;
        int racesWon;
    } cases[] = {{-5, 0}, {INT_MIN, 0}, {INT_MAX, SavedValues::kLargestCount}};
    for (const auto& each : cases) {
        DataParkourRace::SetLevelIndex(each.saved);
        // The relaunch makes the count go through loading, and Load without an argument then
        // leaves it as it was loaded.
        Relaunch();
        Load();
        EXPECT_TRUE(FactoryParkourRace::levels()[each.racesWon % count].path().ends_with(level().name())) << each.saved;
        RunToStart();
        EXPECT_TRUE(ShowsText("Level " + std::to_string(each.racesWon + 1)));
        Key("W", true);
        RunSeconds(0.5);
        Key("W", false);
        EXPECT_GT(player().transform()->position().z, 1.f);

        Touch(player(), finish());
        RunSeconds(2);
        EXPECT_EQ(World::FindAll<ResultWin>().size(), 1u);
        // The win is added to the mended count, not to the one saved: -5 becomes 0 and then 1.
        EXPECT_EQ(DataParkourRace::levelIndex(), each.racesWon + 1);
    }
}

TEST_F(ParkourRace, NoResultOpensOverTheSceneThatThePlayerLeftFor) {
    Load(0);
    RunToStart();
    Touch(player(), finish());
    Wendle::SceneLoaderHelper::Load("Game");
    // Longer than the 2 seconds within which the other tests see a result, so one still pending
    // would have shown.
    RunSeconds(3);
    EXPECT_FALSE(World::Find<ResultWin>());
}

}  // namespace
}  // namespace Game
