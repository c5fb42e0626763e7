#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Level.h"
#include "tools/playtest/autoplay/Route.h"
#include "tools/playtest/autoplay/Strategy.h"

namespace Playtest {
namespace {

/// Follows the opponents' waypoints by the shortest way, so it takes the short cut, and never rests.
class ParkourRaceStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    void Play() override {
        const auto level = Game::ParkourRace_Static::level();
        if (!level) {
            return;
        }
        if (_route.isEmpty()) {
            // The first waypoint is where an opponent stands.
            _route.AddWaypoints(level->GetComponentInChildren<Game::AIWaypoint>()->next().front());
        }
        _route.Follow(runner, hands);
    }

private:
    Route _route;
};

const StrategyFor<ParkourRaceStrategy> kStrategy("MiniGame_ParkourRace");

}  // namespace
}  // namespace Playtest
