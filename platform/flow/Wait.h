#pragma once

// What a flow can wait for.

#include <cstdint>

#include "platform/flow/Flow.h"

namespace Platform {

/// The base of every wait. `IsOver` is asked when the wait begins, and then in each frame at the wait's phase.
class Wait {
public:
    explicit Wait(FlowPhase phase = FlowPhase::Frame) : _phase(phase) {}

    FlowPhase phase() const { return _phase; }

    /// Must not throw.
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> flow) {
        return flow.promise().state->SuspendFor(*this);
    }

protected:
    ~Wait() = default;

private:
    FlowPhase _phase;
};

/// Scaled time. A wait of 0 or less does not wait.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;

private:
    double _end;
};

class UnscaledSeconds final : public Wait {
public:
    explicit UnscaledSeconds(double seconds);
    bool IsOver() override;

private:
    double _end;
};

/// Until that phase of the next frame.
class NextFrame final : public Wait {
public:
    explicit NextFrame(FlowPhase phase = FlowPhase::Frame);
    bool IsOver() override;

private:
    int64_t _frame;
};

/// Until the end of the next physics step.
class NextPhysicsStep final : public Wait {
public:
    NextPhysicsStep();
    bool IsOver() override;

private:
    double _time;
};

/// Until a flow that runs by itself has ended, in whichever way. Cancelling the waiter leaves that flow running.
Flow<> UntilEnded(FlowHandle flow);

}  // namespace Platform
