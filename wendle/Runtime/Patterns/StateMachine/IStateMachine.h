#pragma once

#include "platform/core/Object.h"

namespace Wendle {

/// One state of a `StateMachine`, as an object.
class IStateMachine : public Platform::Object {
public:
    /// Runs when the state is added to a machine.
    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

}  // namespace Wendle
