/*
 * Drives coroutines from a per-run list that owns their states. A flow suspends through
 * `SuspendFor`, on a wait that `Flows::Run` polls or on another flow that resumes it when it
 * finishes. Cancelling spreads along the links between awaiting flows, and `EndOrphans` sweeps out
 * what has ended.
 */
#include "platform/flow/FlowState.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/flow/Wait.h"

namespace Platform {
namespace {

struct LiveFlows {
    std::vector<std::shared_ptr<FlowState>> all;
};

std::vector<std::shared_ptr<FlowState>>& AllFlows() {
    return RunState<LiveFlows>::Get().all;
}

}  // namespace

FlowState::~FlowState() {
    if (_failure) {
        Log::Exception(_failure, _failurePath);
    }
}

void FlowState::SetOwner(const Object* owner) {
    _owner = owner;
    _outlives = !owner;
}

void FlowState::Begin(std::coroutine_handle<> coroutine) {
    _coroutine = coroutine;
    AllFlows().push_back(shared_from_this());
}

// The path is taken now because the owner may be gone by the time the destructor logs the failure.
void FlowState::Fail(std::exception_ptr failure) {
    _failure = std::move(failure);
    _failurePath = _owner ? _owner->Path() : "";
}

// The coroutine frees its own frame after this, so the handle is dropped to keep
// `DestroyCoroutine` from freeing it again. A flow cancelled while it ran stays cancelled.
void FlowState::Finish() {
    _coroutine = nullptr;
    _isExecuting = false;
    if (isRunning()) {
        _status = Status::Finished;
    }
}

void FlowState::RethrowFailure() {
    if (_failure) {
        std::rethrow_exception(std::exchange(_failure, nullptr));
    }
}

// A cancelled or orphaned flow suspends even if the wait is over, so that it can be destroyed
// there instead of running on.
bool FlowState::SuspendFor(Wait& wait) {
    if (isRunning() && !IsOrphaned() && wait.IsOver()) {
        return false;
    }
    _wait = &wait;
    _isExecuting = false;
    return true;
}

bool FlowState::SuspendFor(const std::shared_ptr<FlowState>& awaited) {
    if (isRunning() && !IsOrphaned() && awaited->_status == Status::Finished) {
        return false;
    }
    _awaited = awaited;
    awaited->_awaiter = weak_from_this();
    if (awaited->_status == Status::Cancelled) {
        _status = Status::Cancelled;
    }
    _isExecuting = false;
    return true;
}

// Each link is cut on both sides before the call goes on, so it cannot come back. If A awaits B
// and B awaits C, cancelling B cancels C, then destroys B's frame, then cancels A. A flow that is
// executing is only marked, and its frame goes after its next suspension.
void FlowState::Cancel() {
    const std::shared_ptr<FlowState> self = shared_from_this();
    if (_status == Status::Finished) {
        return;
    }
    _status = Status::Cancelled;
    if (const auto awaited = std::exchange(_awaited, {}).lock()) {
        awaited->_awaiter.reset();
        if (!awaited->_outlives) {
            awaited->Cancel();
        }
    }
    if (!_isExecuting) {
        DestroyCoroutine();
    }
    if (const auto awaiter = std::exchange(_awaiter, {}).lock()) {
        awaiter->_awaited.reset();
        awaiter->Cancel();
    }
}

bool FlowState::IsOrphaned() const {
    if (_owner.lifetime().hasEnded()) {
        return true;
    }
    const auto awaiter = _outlives ? nullptr : _awaiter.lock();
    return awaiter && (!awaiter->isRunning() || awaiter->IsOrphaned());
}

void FlowState::Resume() {
    if (!isRunning() || IsOrphaned()) {
        Cancel();
        return;
    }
    // Cleared before resuming, since the wait lies in the frame and the coroutine may set a new
    // one as it runs.
    _wait = nullptr;
    _awaited.reset();
    _isExecuting = true;
    _coroutine.resume();
    if (_status == Status::Finished) {
        if (const auto awaiter = std::exchange(_awaiter, {}).lock()) {
            awaiter->Resume();
        }
    }
}

// The handle is emptied before `destroy`, because destructors of the flow's locals may call
// `Cancel` again.
void FlowState::DestroyCoroutine() {
    _wait = nullptr;
    if (_coroutine) {
        std::exchange(_coroutine, nullptr).destroy();
    }
}

void Flows::Run(FlowPhase phase) {
    auto& flows = AllFlows();
    // The count is fixed, so flows started during this pass are first polled in a later one.
    // Indexing stays valid when they make the vector grow.
    for (size_t index = 0, count = flows.size(); index < count; ++index) {
        FlowState& flow = *flows[index];
        if (flow._wait && flow._wait->phase() == phase &&
            (!flow.isRunning() || flow.IsOrphaned() || flow._wait->IsOver())) {
            flow.Resume();
        }
    }
}

void Flows::EndOrphans() {
    auto& flows = AllFlows();
    // The size is read anew each time, since unwinding a flow may start others.
    for (size_t index = 0; index < flows.size(); ++index) {
        FlowState& flow = *flows[index];
        if (flow._coroutine && (!flow.isRunning() || flow.IsOrphaned())) {
            flow.Cancel();
        }
    }
    std::erase_if(flows, [](const auto& flow) { return !flow->_coroutine; });
}

void Flows::CancelAll() {
    auto& flows = AllFlows();
    for (size_t index = 0; index < flows.size(); ++index) {
        flows[index]->Cancel();
    }
    EndOrphans();
}

int Flows::count() {
    return static_cast<int>(std::ranges::count_if(AllFlows(), &FlowState::isRunning));
}

}  // namespace Platform
