#pragma once

#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Game {

/// The level stands, and `TheFloorIsLava_Static` knows it.
struct Event_TheFloorIsLava_LevelConstructed : Wendle::IEvent {};

/// The fly-over has ended, and the countdown begins.
struct Event_TheFloorIsLava_LevelStart : Wendle::IEvent {};

/// The lava has reached its top, or the player has died.
struct Event_TheFloorIsLava_Result : Wendle::IEvent {
    explicit Event_TheFloorIsLava_Result(bool isWin) : isWin(isWin) {}

    bool isWin;
};

/// The player has earned a revive.
struct Event_TheFloorIsLava_Revive : Wendle::IEvent {};

}  // namespace Game
