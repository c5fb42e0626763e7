#pragma once

#include "platform/flow/Flow.h"
#include "platform/scene/Component.h"

namespace Game {

class ParkourRace_Level;

/// Loads the level as its child. Its object also carries the scene's `AIWaypointManager`.
class ParkourRace_LevelConstructor : public Platform::Component {
public:
    /// The index wraps around the list of levels.
    Platform::Flow<Platform::Ref<ParkourRace_Level>> LoadLevelAsync(int index);
};

}  // namespace Game
