#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Game {

class Character;
class ParkourRace_Checkpoint;
struct Event_ParkourRace_Checkpoint;

/// Makes a racer of the character beside it: keeps its highest checkpoint, and revives it there after a death.
class ParkourRace_Character : public Platform::Component {
public:
    static void Describe(Platform::Fields<ParkourRace_Character>& fields);

    Platform::Ref<ParkourRace_Checkpoint> checkpoint() const { return _checkpoint; }
    Platform::Ref<Character> character() const { return _character; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void StaticBus_ParkourRace_Checkpoint(const Event_ParkourRace_Checkpoint* message);
    void Character_EventDie();
    void Revive();

    Platform::Ref<ParkourRace_Checkpoint> _checkpoint;
    Platform::Ref<Character> _character;
    Platform::Tween _tween;  ///< The pending revive.
};

}  // namespace Game
