#pragma once

#include "platform/core/Event.h"
#include "platform/math/Vector.h"
#include "wendle/Runtime/Patterns/StateMachine/IStateMachine.h"

namespace Game {

class AI;

/// Takes an opponent to its goal, by a detour when another character is in the way. A detour outlasts its chase.
class AIStateChase final : public Wendle::IStateMachine {
public:
    explicit AIStateChase(AI& ai) : _ai(ai) {}

    void ForgetDetour() { _evading = false; }

    void Init() override {}
    void OnStart() override {}
    void OnUpdate() override;
    void OnStop() override {}

    Platform::Event<> eventComplete;

private:
    void EvadeIfBlocked();

    AI& _ai;
    bool _evading = false;
    Platform::Vector3 _evadePosition;
};

}  // namespace Game
