#pragma once

#include "platform/scene/Component.h"

namespace Game {

/// Sets its opponent off along the level's waypoints when the countdown begins.
class TheFloorIsLava_AI_Character : public Platform::Component {
private:
    void OnWake() override;
    void OnDestroy() override;

    void StaticBus_TheFloorIsLava_LevelStart();
};

}  // namespace Game
