#pragma once

#include "platform/core/Ref.h"
#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Game {

class Character;
class ParkourRace_Checkpoint;

/// The race's screen and level are about to be loaded.
struct Event_ParkourRace_Construct_Start : Wendle::IEvent {};

/// Both are there, and the racers take their places.
struct Event_ParkourRace_Construct_Complete : Wendle::IEvent {};

/// The countdown is over.
struct Event_ParkourRace_Gameplay_Start : Wendle::IEvent {};

/// The race is won or lost.
struct Event_ParkourRace_Gameplay_End : Wendle::IEvent {};

/// A racer has touched a checkpoint, for the first time or not.
struct Event_ParkourRace_Checkpoint : Wendle::IEvent {
    Event_ParkourRace_Checkpoint(Platform::Ref<ParkourRace_Checkpoint> checkpoint, Platform::Ref<Character> character)
        : checkpoint(checkpoint), character(character) {}

    Platform::Ref<ParkourRace_Checkpoint> checkpoint;
    Platform::Ref<Character> character;
};

}  // namespace Game
