#pragma once

#include "game/Scripts/Logic/Character/ICharacterCollidable.h"
#include "platform/scene/Component.h"

namespace Game {

/// Kills whoever touches it. Tag its colliders "Kill", so that opponents jump over them.
class PlatformKill : public Platform::Component, public ICharacterCollidable {
public:
    void OnCollisionEnter(Character& character) override;
    void OnTriggerEnter(Character& character) override;
};

}  // namespace Game
