#pragma once

#include <vector>

#include "wendle/Runtime/Components/SingletonComponent.h"

namespace Game {

class AIWaypoint;

/// A scene's waypoints. Unless the scene lists them, they are the ones below this object when it wakes.
class AIWaypointManager : public Wendle::SingletonComponent<AIWaypointManager> {
public:
    static void Describe(Platform::Fields<AIWaypointManager>& fields);

    /// Of two equally near, the earlier. Throws when there is none at all.
    Platform::Ref<AIWaypoint> GetNearestWaypoint(const Platform::Vector3& position) const;

    /// Takes every active waypoint below this object, as after a level has been loaded there.
    void Construct();

protected:
    bool _keepAcrossScenes() const override { return false; }
    void OnWake() override;

private:
    std::vector<Platform::Ref<AIWaypoint>> _waypoints;
};

}  // namespace Game
