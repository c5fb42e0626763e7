#pragma once

#include <optional>

#include "tools/playtest/autoplay/Forecast.h"
#include "tools/playtest/autoplay/Hands.h"

namespace Playtest {

/// Gets the player's character to a goal in a straight line: it walks, jumps gaps, steps and whatever kills, climbs a
/// ladder in its way, and waits for what moves. Finding the way round things is a `Route`'s job.
class Runner {
public:
    Runner(Hands& hands, const Sight& sight) : _hands(hands), _sight(sight) {}

    const Sight& sight() const { return _sight; }

    /// One frame's worth. True while the character stands on the goal.
    bool RunTo(const Goal& goal);

    /// One frame of standing still, and of jumping over whatever comes.
    void Stay();

    /// Every frame, whatever else it does: keeps an eye on what moves.
    void Watch() { _timetable.Watch(_sight); }

    /// Drops what it was in the middle of, when the character has been put somewhere else.
    void Forget() { _landing.reset(); }

private:
    struct Choice {
        bool goesOn = false;
        std::optional<Goal> jumpTo;
        std::optional<Goal> stepTo;  ///< Where to walk instead, when it does not go on.
    };

    Forecast Look(bool isHopeful = false) const;
    Choice Choose(const Forecast& forecast, const Goal& goal);
    std::optional<Goal> Dodge(const Forecast& forecast) const;
    Choice WaitFor(const Forecast& forecast, const Goal& goal) const;
    bool ShakeLoose(const Forecast& forecast, const Goal& goal);
    void SteerAt(const Platform::Vector3& point);

    Hands& _hands;
    const Sight& _sight;
    Timetable _timetable;
    std::optional<Goal> _landing;  ///< Of the jump in progress.
    std::optional<double> _couldJumpSince;
    double _jumpedAt = -1.;
    double _groundedAt = 0.;

    // To notice being stuck, behind an opponent or under a ledge.
    Platform::Vector3 _lingerPoint;
    double _lingeringSince = 0.;
    Goal _detour;
    double _detourUntil = 0.;
};

}  // namespace Playtest
