#pragma once

#include "platform/scene/Transform.h"

namespace Game {

/// The places in a level that a round needs.
class TheFloorIsLava_LevelPoints : public Platform::Component {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_LevelPoints>& fields);

    Platform::Ref<Platform::Transform> spawnPoint() const { return _spawnPoint; }
    Platform::Ref<Platform::Transform> highestPoint() const { return _highestPoint; }
    Platform::Ref<Platform::Transform> cameraPoint() const { return _cameraPoint; }

private:
    Platform::Ref<Platform::Transform> _spawnPoint;
    Platform::Ref<Platform::Transform> _highestPoint;  ///< The goal.
    Platform::Ref<Platform::Transform> _cameraPoint;   ///< Where the fly-over goes.
};

}  // namespace Game
