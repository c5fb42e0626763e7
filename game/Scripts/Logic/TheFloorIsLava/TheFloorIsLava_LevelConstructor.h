#pragma once

#include "platform/flow/Flow.h"
#include "platform/scene/Component.h"

namespace Game {

class TheFloorIsLava_Level;
class TheFloorIsLava_LevelConfig;

/// Puts a level into the scene, and tells the rest of the mode.
class TheFloorIsLava_LevelConstructor : public Platform::Component {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_LevelConstructor>& fields);

    Platform::Flow<> SpawnLevel(Platform::Ref<TheFloorIsLava_LevelConfig> levelConfig);

private:
    void OnDestroy() override;

    Platform::Ref<Platform::Transform> _root;
    Platform::Ref<TheFloorIsLava_Level> _level;
};

}  // namespace Game
