#pragma once

#include "platform/core/Event.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Game {

/// Moves the lava. What makes it deadly is on the lava's own object.
class TheFloorIsLava_Raiser : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_Raiser>& fields);

    /// Moves the lava by that much at once, shows it, and has it rise from there.
    void Raise(float deltaY);

    Platform::Event<float> eventTimeRemain;  ///< Each frame while it rises, with the seconds left.
    Platform::Event<> eventComplete;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnFrame() override;

    void StaticBus_TheFloorIsLavaLevelLoaded();
    void StaticBus_Player_Die() { _raiseEnable = false; }

    Platform::Ref<Platform::Transform> _platformLava;
    float _raiseSpeed = 0.f;  ///< Units a second.
    bool _raiseEnable = false;
};

}  // namespace Game
