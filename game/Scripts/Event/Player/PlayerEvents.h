/*
 * Declares the messages about the player's character. Death and revival carry the character
 * concerned; the other two carry nothing.
 */
#pragma once

#include "platform/core/Ref.h"
#include "wendle/Runtime/Patterns/EventBus/IEvent.h"

namespace Game {

// Declared but not included, which keeps the character's header out of the files that use these
// messages.
class Character;

/// The player's character died. An opponent's death is never posted.
struct Event_Player_Die : Wendle::IEvent {
    explicit Event_Player_Die(Platform::Ref<Character> character) : character(character) {}

    Platform::Ref<Character> character;
};

struct Event_Player_Revive : Wendle::IEvent {
    explicit Event_Player_Revive(Platform::Ref<Character> character) : character(character) {}

    Platform::Ref<Character> character;
};

struct Event_Player_Block : Wendle::IEvent {};
struct Event_Player_Skill : Wendle::IEvent {};

}  // namespace Game
