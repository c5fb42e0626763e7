#pragma once

#include "platform/core/Event.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Wendle {
class AudioConfig;
}

namespace Game {

class CharacterKC;

/// Sends a character that enters its trigger to another teleporter, where it stays until it has left and come back.
class Teleporter : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<Teleporter>& fields);

    /// True from sending a character here until it has arrived.
    bool isBeingTeleportedTo() const { return _isBeingTeleportedTo; }
    void SetIsBeingTeleportedTo(bool isExpected) { _isBeingTeleportedTo = isExpected; }

    /// Raised by the teleporter that the character left from.
    Platform::Event<CharacterKC&> eventCharacterTeleport;

private:
    void OnTriggerBegin(Platform::Collider& other) override;

    Platform::Ref<Teleporter> _otherTeleporter;
    Platform::Ref<Wendle::AudioConfig> _sfx;  ///< Optional.
    bool _isBeingTeleportedTo = false;
};

}  // namespace Game
