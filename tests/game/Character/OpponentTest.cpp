/*
 * Sends a computer-driven character after goals and along waypoints, and checks that it arrives
 * alive and in time. Enter relaunches the engine, spawns the level before the opponent, and counts
 * the opponent's finished chases and idles through its events. Reaches then runs frames until the
 * opponent is near the goal.
 */
#include <algorithm>
#include <cmath>

#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/AI/Waypoint/AIFollowWaypoint.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/motor/Motor.h"
#include "tests/support/EngineTest.h"

namespace Game {
namespace {

using namespace Platform;

class Opponent : public Testing::EngineTest {
protected:
    void Enter(const std::string& pieces, const std::string& opponent = "use: Characters/Opponent") {
        Relaunch();
        Spawn("{AIWaypointManager: {}, children: [" + pieces + "]}");
        ai = Spawn(opponent)->GetComponent<AI>();
        ai->eventChaseComplete.Add(ai.get(), [this] { ++arrivals; });
        ai->eventIdleComplete.Add(ai.get(), [this] { ++idles; });
        // The counters are cleared before the first frames run, so an event raised during that
        // tenth of a second is counted.
        arrivals = idles = 0;
        RunSeconds(0.1);
    }

    bool Reaches(const Vector3& place, double seconds) {
        const auto isThere = [&] { return Distance(ai->transform()->position(), place) < 0.9f; };
        // Arriving is not enough: an opponent that is within 0.9 of the place but no longer in its
        // normal state counts as a failure.
        return RunUntil(isThere, seconds) && ai->character()->state() == Character::State::Normal;
    }

    // The trailing comma lets further pieces be appended directly.
    const std::string kFloor = "{use: Kit/Block, size: [99, 1, 99]},";
    Ref<AI> ai;
    int arrivals = 0;
    int idles = 0;
};

TEST_F(Opponent, GetsPastWhatLevelsPutInItsWay) {
    // The layouts are a gap, a step up, a ledge, two deadly strips, a ramp, a ladder and a
    // standing character. Each of the eight runs at three frame rates, in a freshly launched
    // level.
    const struct {
        std::string pieces;
        Vector3 goal;
    } cases[] = {
        {"{use: Kit/Block}, {use: Kit/Block, at: [0, 0, 5.5]}", {0, 0, 5.5f}},
        {"{use: Kit/Block}, {use: Kit/Block, at: [0, 1, 5]}", {0, 1, 5}},
        {kFloor + "{use: Kit/Block, at: [0, 1.5, 5], size: [9, 1.5, 4]}", {0, 1.5f, 5}},
        {kFloor + "{use: Kit/Kill, at: [0, 0.02, 3], size: [9, 0.1, 1]}", {0, 0, 7}},
        {kFloor + "{use: Kit/Kill, at: [0, 0.3, 3], size: [9, 0.3, 0.6]}", {0, 0, 7}},
        {kFloor + "{use: Kit/Ramp, at: [0, 0, 1], size: [3, 3, 5]}, {use: Kit/Block, at: [0, 3, 7.5]}", {0, 3, 8}},
        {kFloor + "{use: Kit/Ladder, at: [0, 0, 3], height: 5}, {use: Kit/Block, at: [0, 5, 6], size: [6, 5, 6]}",
         {0, 5, 7}},
        {kFloor + "{use: Characters/Character, at: [0, 0, 3]}", {0, 0, 7}},
    };
    for (const auto& each : cases) {
        for (const int rate : {30, 60, 144}) {
            framesPerSecond = rate;
            Enter(each.pieces);
            ai->Chase(each.goal);
            EXPECT_TRUE(Reaches(each.goal, 8)) << each.pieces << " at " << rate;
        }
    }
}

TEST_F(Opponent, ForgetsItsDetourWhenRevived) {
    Enter(kFloor + "{use: Characters/Character, at: [0, 0, 1]}");
    ai->Chase(Vector3{0, 0, 9});
    // Two frames are enough to begin going round the character standing right in front.
    RunFrames(2);
    ai->character()->Die();
    ai->character()->Revive({30, 0, 0}, {});
    ai->Chase(Vector3{33, 0, 0});
    // The new goal is 3 away and the time just one second, so a leftover detour near the old place
    // would make it late.
    EXPECT_TRUE(Reaches({33, 0, 0}, 1));
}

TEST_F(Opponent, ArrivesWhateverTheHeightAndIdlesOnlyOnTheGround) {
    Enter(kFloor);
    // The goal is 3 above but only 0.14 away across the floor, so the chase completes at once.
    ai->Chase(Vector3{0.1f, 3, -0.1f});
    RunFrames();
    EXPECT_EQ(arrivals, 1);

    ai->character()->motor()->Place({0, 9, 0}, {});
    ai->SetIdleDurationRange(0.1f, 0.1f);
    ai->Idle();
    // The fall from 9 takes about sqrt(2 x 9 / 30) = 0.77 s. The idle of 0.1 s is therefore still
    // open at 0.6 s, and ends shortly after the landing.
    RunSeconds(0.6);
    EXPECT_EQ(idles, 0);
    EXPECT_TRUE(RunUntil([&] { return idles > 0; }, 0.4));

    idles = 0;
    ai->IdleWaitForDistance(Spawn("at: [0, 0, 9]")->transform(), 2.f);
    // The target stays 9 away and never comes within 2, so the wait ends by its own limit, between
    // 9.9 and 10.1 s.
    RunSeconds(9.9);
    EXPECT_EQ(idles, 0);
    EXPECT_TRUE(RunUntil([&] { return idles > 0; }, 0.2));
}

TEST_F(Opponent, TurnsTowardsAGoalBehindItNoFasterThanItsTurnSpeed) {
    const auto turnedIn = [&](const std::string& opponent, double seconds) {
        Enter(kFloor, opponent);
        const Vector3 start = ai->character()->motor()->forward();
        ai->Chase(ai->transform()->position() - start * 9.f);
        RunSeconds(seconds);
        // Rounding can push the dot product of two unit vectors just beyond 1, where acos gives no
        // number, so it is clamped first.
        return std::acos(std::clamp(Dot(start, ai->character()->motor()->forward()), -1.f, 1.f));
    };
    // At 1 radian a second, half a second turns it by 0.5 of the 3.14 needed.
    EXPECT_LT(turnedIn("{use: Characters/Opponent, AI: {_turnSpeed: 1}}", 0.5), 0.55f);
    EXPECT_GT(turnedIn("use: Characters/Opponent", 0.5), 1.5f);
}

TEST_F(Opponent, FollowsWaypointsWaitsForASliderAndStartsOverWhenRevived) {
    // The ferry moves between z = 12 and 12 - 8.5 = 3.5. At its near end it is 3 from the wait
    // point, inside 3.7, and at its far end 11.5. Shore is 3.5 from the far end, inside the radius
    // of 4, and 12 from the near one.
    Enter(R"({use: Kit/Block}, {use: Kit/WaitPoint, at: [0, 0, 0.5], next: [Ferry], within: 3.7},
        {name: Ferry, use: Kit/Slider, at: [0, 0, 12], by: [0, 0, -8.5], rest: 1.5,
         AIWaypoint: {_type: WaitForDistance, _radius: 4, _next: [Shore]}},
        {name: Shore, use: Kit/Block, at: [0, 0, 15.5], AIWaypoint: {}})");
    ai->sceneObject()->AddComponent<AIFollowWaypoint>();
    EXPECT_TRUE(Reaches({0, 0, 15.5f}, 12));

    ai->character()->Die();
    // The opponent comes back before the first waypoint and has to wait for the ferry again.
    ai->character()->Revive({0, 1, -1}, {});
    EXPECT_TRUE(Reaches({0, 0, 15.5f}, 20));
}

}  // namespace
}  // namespace Game
