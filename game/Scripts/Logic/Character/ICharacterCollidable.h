#pragma once

namespace Game {

class Character;

/// A part of a level that reacts to characters. A touch goes to the nearest one on the collider's object or above it.
class ICharacterCollidable {
public:
    virtual void OnCollisionEnter(Character&) {}
    virtual void OnTriggerEnter(Character&) {}
    virtual void OnTriggerExit(Character&) {}

protected:
    virtual ~ICharacterCollidable() = default;
};

}  // namespace Game
