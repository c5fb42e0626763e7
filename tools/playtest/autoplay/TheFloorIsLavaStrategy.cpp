/*
 * Plays the mode in two stages: while no level is configured it taps a card, and once the level
 * exists it builds a route from the spawn point and follows it each frame.
 */
#include "game/Scripts/Data/DataTheFloorIsLava.h"
#include "game/Scripts/Factory/FactoryTheFloorIsLava.h"
#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Level.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelSelection_Item.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Static.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "tools/playtest/autoplay/Route.h"
#include "tools/playtest/autoplay/Strategy.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"

namespace Playtest {
namespace {

using namespace Game;
using namespace Platform;

/// Picks the middle card and climbs to the top. Each time round the list of levels, it takes another of their ways up.
class TheFloorIsLavaStrategy final : public Strategy {
public:
    using Strategy::Strategy;

    void AnswerScreens() override {
        // A configuration means that a card has been chosen already.
        if (TheFloorIsLava_Static::levelConfig()) {
            return;
        }
        for (const auto& card : World::FindAll<TheFloorIsLava_LevelSelection_Item>()) {
            // The middle card is the one whose local x is within 1 of zero; cards that cannot be
            // pressed are passed over.
            if (card->button()->interactable() && std::abs(card->transform()->localPosition().x) < 1.f) {
                hands.Tap(card->sceneObject());
            }
        }
    }

    void Play() override {
        const Ref<TheFloorIsLava_Level> level = TheFloorIsLava_Static::level();
        if (!level) {
            return;
        }
        // Stores the new level while comparing the old, so the route is built once per level and
        // keeps its progress between frames.
        if (std::exchange(_level, level) != level) {
            // Whole laps through the list: with 10 levels, wins 0 to 9 give lap 0 and win 10
            // starts lap 1. The list must not be empty.
            const int lap =
                DataTheFloorIsLava::winCount() / static_cast<int>(FactoryTheFloorIsLava::levelConfigs().size());
            const auto& ways = level->points()->spawnPoint()->GetComponent<AIWaypoint>()->next();
            // Emptied first, as the waypoints of the last level would otherwise stay in it.
            _route = {};
            _route.AddWaypoints(Wendle::ExtensionsArray::GetLoop(ways, lap));
        }
        _route.Follow(runner, hands);
    }

private:
    Ref<TheFloorIsLava_Level> _level;
    Route _route;
};

const StrategyFor<TheFloorIsLavaStrategy> kStrategy("MiniGame_TheFloorIsLava");

}  // namespace
}  // namespace Playtest
