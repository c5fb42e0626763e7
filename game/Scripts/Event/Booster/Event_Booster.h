#pragma once

#include "game/Scripts/Factory/BoosterConfig.h"
#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Game {

/// A booster started, or its time ran out.
struct Event_Booster : Wendle::IEvent {
    Event_Booster(Platform::Ref<BoosterConfig> config, bool isActive) : config(config), isActive(isActive) {}

    Platform::Ref<BoosterConfig> config;
    bool isActive;
};

}  // namespace Game
