/*
 * Instantiates the level chosen by index, publishes it for the rest of the race code and then
 * builds the waypoints.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_LevelConstructor.h"

#include "game/Scripts/Factory/FactoryParkourRace.h"
#include "game/Scripts/Logic/AI/Waypoint/AIWaypointManager.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Level.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"

namespace Game {

using namespace Platform;

const Registration<ParkourRace_LevelConstructor> kRegistration;

Flow<Ref<ParkourRace_Level>> ParkourRace_LevelConstructor::LoadLevelAsync(int index) {
    // With five levels, index 5 gives the first again.
    const AssetRef asset = Wendle::ExtensionsArray::GetLoop(FactoryParkourRace::levels(), index);
    const Ref<SceneObject> instance = co_await InstantiateAsync(asset, transform());
    // Published before the waypoints are constructed, so that step runs with the new level in
    // place.
    ParkourRace_Static::level() = instance->GetComponent<ParkourRace_Level>();
    GetComponent<AIWaypointManager>()->Construct();
    co_return ParkourRace_Static::level();
}

}  // namespace Game
