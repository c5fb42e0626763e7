/*
 * Plays two obstacle courses by following routes. One route is rebuilt from the game's own
 * waypoints whenever the racer's checkpoint changes, the other is loaded whole from a file.
 */
#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/EasyObby/EasyObby.h"
#include "tools/playtest/autoplay/Route.h"
#include "tools/playtest/autoplay/Strategy.h"

namespace Playtest {
namespace {

using namespace Platform;
using namespace Game;

/// Takes the opponents' way, one stage at a time.
class EasyObbyStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    void Play() override {
        const CourseCharacter& racer = *PlayerCharacter().GetComponent<CourseCharacter>();
        // Rebuilding only on a change lets the route keep its progress between frames. A fresh
        // strategy holds no checkpoint, so its first call builds one.
        if (_from != racer.checkpointCurrent()) {
            _from = racer.checkpointCurrent();
            _route = {};
            _route.Add({.anchor = _from->transform(), .reach = 1.5f});
            // A checkpoint with no stage after it gets a route of just itself: with 10 stages,
            // index 9 still has a stage and index 10 has none.
            if (const auto index = static_cast<size_t>(_from->index());
                index < EasyObby_StageManager::stages().size()) {
                // Of the stage's ways, the first is taken.
                _route.AddWaypoints(EasyObby_StageManager::stages()[index]->aiWaypoints().front());
                _route.Add({.anchor = racer.checkpointNext()->transform(), .reach = 1.5f});
            }
        }
        _route.Follow(runner, hands);
    }

private:
    Ref<CourseCheckpoint> _from;
    Route _route;
};

class GrowObbyStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    void Play() override { _route.Follow(runner, hands); }

private:
    Route _route = Route::Load("GrowObby");
};

const StrategyFor<EasyObbyStrategy> kEasyObbyStrategy("MiniGame_EasyObby");
const StrategyFor<GrowObbyStrategy> kGrowObbyStrategy("MiniGame_GrowObby");

}  // namespace
}  // namespace Playtest
