#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "wendle/Runtime/Patterns/StateMachine/IStateMachine.h"

namespace Platform {
class Transform;
}

namespace Game {

class AI;

/// Keeps an opponent at its last goal until a time has passed or something has come near.
class AIStateIdle final : public Wendle::IStateMachine {
public:
    explicit AIStateIdle(AI& ai) : _ai(ai) {}

    void SetTimeOut(float seconds);
    void SetTargetDistance(Platform::Ref<Platform::Transform> target, float distance);

    /// An opponent in the air idles on until it has landed.
    void Complete();

    void Init() override {}
    void OnStart() override { _time = 0.f; }
    void OnUpdate() override;
    void OnStop() override {}

    Platform::Event<> eventComplete;

private:
    AI& _ai;
    float _time = 0.f;
    float _timeOut = 0.f;
    Platform::Ref<Platform::Transform> _target;
    float _targetDistance = 0.f;
};

}  // namespace Game
