#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace Platform {

class Wait;

/// The points in a frame at which waiting flows go on.
enum class FlowPhase { FrameStart, PhysicsStep, Frame, LateFrame };

/// What the engine knows of one flow. Game code uses `Flow` and `FlowHandle`.
class FlowState : public std::enable_shared_from_this<FlowState> {
public:
    /// Logs a failure that no awaiter took.
    ~FlowState();

    bool isRunning() const { return _status == Status::Running; }

    /// Null frees the flow from its owner and from its awaiter's fate.
    void SetOwner(const Object* owner);
    void Begin(std::coroutine_handle<> coroutine);
    void Fail(std::exception_ptr failure);
    void Finish();
    void RethrowFailure();

    /// Each returns false when there is nothing to wait for.
    bool SuspendFor(Wait& wait);
    bool SuspendFor(const std::shared_ptr<FlowState>& awaited);

    void Cancel();

private:
    friend class Flows;

    enum class Status { Running, Finished, Cancelled };

    bool IsOrphaned() const;
    void Resume();
    void DestroyCoroutine();

    std::coroutine_handle<> _coroutine;
    Status _status = Status::Running;
    bool _isExecuting = true;  ///< On the call stack, so it cannot be destroyed yet.
    bool _outlives = false;
    Ref<const Object> _owner;
    Wait* _wait = nullptr;  ///< Lives in the coroutine.
    std::weak_ptr<FlowState> _awaited;
    std::weak_ptr<FlowState> _awaiter;
    std::exception_ptr _failure;
    std::string _failurePath;
};

/// The engine's side of flows.
class Flows {
public:
    /// Resumes, oldest first, the flows whose wait in this phase is over.
    static void Run(FlowPhase phase);

    /// Ends the flows whose owner is gone. Called before destroyed objects are freed, so that a flow's locals may still
    /// touch their object as they unwind.
    static void EndOrphans();
    static void CancelAll();
    static int count();
};

}  // namespace Platform
