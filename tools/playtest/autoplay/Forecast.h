#pragma once

#include <vector>

#include "platform/physics/ConvexShape.h"
#include "tools/playtest/autoplay/Goal.h"
#include "tools/playtest/autoplay/Sight.h"
#include "tools/playtest/autoplay/Timetable.h"

namespace Game {
class Character;
}

namespace Playtest {

/// The autoplayer's mind's eye: what would come of a move, judged from a rough copy of the character and of what is
/// around it as `Sight` saw it. Moving things are taken to keep to their timetable, or else their speed, from where
/// they were seen, and the copy is a little slow, so that a move has some to spare.
class Forecast {
public:
    static constexpr float kNever = 1e6f;
    static constexpr float kLateJumpSeconds = 0.1f;  ///< Past an edge. The game allows much more.

    /// Head for a goal and stop there, or on landing from the jump. Times are seconds from now.
    struct Move {
        Goal goal;
        float jumpAt = kNever;
        float stopAt = kNever;
        float seconds = 0.7f;  ///< How far to look ahead; a flight is always followed to its end.
    };

    struct Outcome {
        bool survives = false;
        bool arrives = false;  ///< At the goal, or at a ladder when the goal is higher.
        float gain = 0.f;      ///< How much nearer the goal the move ends.
        bool isBlocked = false;
        Goal landing;  ///< Where the move ends.
    };

    /// What the fingers have set going already: it takes the game `latency` seconds to feel a change.
    struct Momentum {
        Platform::Vector3 steering;
        float latency = 0.f;
        float secondsOffGround = 0.f;  ///< So much of the time for a late jump is spent already.
    };

    /// With `isHopeful`, what fades or is away is taken to be there, as it is once it comes back.
    Forecast(Game::Character& character, const Momentum& momentum, const Timetable& timetable, const Sight& sight,
             bool isHopeful = false);

    /// Whether it reckons on anything that is not there to stand on now.
    bool isHopeful() const { return _isHopeful; }

    Outcome Of(const Move& move) const;

    /// How far around the character things are taken into account.
    static float SightRadius(Game::Character& character);

private:
    /// Steady turning about a pivot that moves.
    struct Drift {
        Platform::Vector3 pivot;
        Platform::Vector3 velocity;
        Platform::Vector3 spin;                    ///< Radians a second.
        std::span<const Platform::Vector3> round;  ///< Takes the place of the velocity.

        bool isStill() const { return velocity == Platform::Vector3{} && spin == Platform::Vector3{} && round.empty(); }
        Platform::Vector3 PivotAt(float seconds) const;
        Platform::Quaternion TurnIn(float seconds) const;

        /// Where a point fixed to it, and at `point` at one time, is at another.
        Platform::Vector3 Carry(const Platform::Vector3& point, float from, float to) const;
    };

    struct Obstacle {
        using Kind = Sight::Kind;

        const Platform::Collider* collider;  ///< Null for one that is gone since it was seen.
        const Platform::ConvexShape* shape;  ///< Where it was seen.
        Kind kind;
        Drift drift;
        float solidUntil = kNever;  ///< Seconds from now: when a step that fades stops holding anyone.
    };

    struct Figure {
        Platform::Vector3 position;
        float rise = 0.f;  ///< Upward speed.
        const Obstacle* ground = nullptr;
        bool isOnEdge = false;
        bool isDead = false;
        bool isAtLadder = false;
    };

    Drift DriftOf(const Platform::Component& carried) const;
    void Collide(Figure& figure, float time) const;
    /// Whether a head rising from feet there meets another character's feet, which would cut the jump short.
    bool IsUnderWalker(const Platform::Vector3& feet) const;

    const Timetable& _timetable;
    const Sight& _sight;
    std::vector<Obstacle> _obstacles;
    Momentum _momentum;
    Figure _start;
    float _radius;
    float _height;
    float _speed;
    float _jumpSpeed;
    float _gravity;
    bool _isHopeful = false;
};

}  // namespace Playtest
