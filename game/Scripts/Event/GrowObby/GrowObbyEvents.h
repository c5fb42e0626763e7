#pragma once

#include "platform/core/Ref.h"
#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Game {

class Character;
class GrowObby_Checkpoint;

/// A character has entered a checkpoint.
struct Event_GrowObby_Checkpoint : Wendle::IEvent {
    Event_GrowObby_Checkpoint(Platform::Ref<GrowObby_Checkpoint> checkpoint, Platform::Ref<Character> character)
        : checkpoint(checkpoint), character(character) {}

    Platform::Ref<GrowObby_Checkpoint> checkpoint;
    Platform::Ref<Character> character;
};

/// The mode's screen is open. It is posted without a message.
struct Event_GrowObby_Constructed : Wendle::IEvent {};

/// The player has entered or left a zone that teaches growing (`isUp`) or shrinking.
struct Event_GrowObby_Tutorial : Wendle::IEvent {
    Event_GrowObby_Tutorial(bool isUp, bool isEnabled) : isUp(isUp), isEnabled(isEnabled) {}

    bool isUp;
    bool isEnabled;
};

}  // namespace Game
