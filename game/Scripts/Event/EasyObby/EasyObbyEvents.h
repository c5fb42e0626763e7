#pragma once

#include "platform/core/Ref.h"
#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Game {

class Character;
class EasyObby_Checkpoint;

/// A character, the player's or an opponent's, has entered a checkpoint.
struct Event_EasyObby_Checkpoint : Wendle::IEvent {
    Event_EasyObby_Checkpoint(Platform::Ref<EasyObby_Checkpoint> checkpoint, Platform::Ref<Character> character)
        : checkpoint(checkpoint), character(character) {}

    Platform::Ref<EasyObby_Checkpoint> checkpoint;
    Platform::Ref<Character> character;
};

/// The mode's screen is open. It is posted without a message.
struct Event_EasyObby_Constructed : Wendle::IEvent {};

}  // namespace Game
