#pragma once

#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Game {

class ColorBlock_ColorConfig;

/// A round is about to begin, and every tile comes back.
struct Event_ColorBlock_PlatformRestore : Wendle::IEvent {};

/// The round's colours have been laid.
struct Event_ColorBlock_RoundStart : Wendle::IEvent {};

/// Time is up, and every tile of another colour goes.
struct Event_ColorBlock_PlatformHide : Wendle::IEvent {
    explicit Event_ColorBlock_PlatformHide(const ColorBlock_ColorConfig* colorConfig) : colorConfig(colorConfig) {}

    const ColorBlock_ColorConfig* colorConfig;
};

}  // namespace Game
