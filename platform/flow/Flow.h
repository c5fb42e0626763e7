#pragma once

// Flows: coroutines on the main loop.
//
//     Flow<> Master::Win() {
//         co_await Seconds(1);
//         Ref<View> view = co_await OpenResult();
//     }
//     Win().Forget();                // Runs on by itself; a failure goes to the log.
//     _round = PlayRound().Forget(); // Later: _round.Cancel();
//
// A flow starts at once and runs to its first wait. A member function's flow is owned by its object, and ends silently
// when that is destroyed or the flow is cancelled: its locals are destroyed and nothing after the wait runs. Flows that
// await one another end together. An exception reaches the awaiter, or the log when there is none.
//
// Parameters go by value. Never write a flow as a lambda. g++ 12 destroys a lambda with captures or a brace-initialised
// aggregate twice when it is made inside a `co_await` expression: name it on the line before.

#include <coroutine>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/flow/FlowMemory.h"
#include "platform/flow/FlowState.h"

namespace Platform {

/// A flow that nobody awaits. It does not keep the flow alive, and is inert once the flow has ended.
class FlowHandle {
public:
    FlowHandle() = default;
    explicit FlowHandle(std::weak_ptr<FlowState> state) : _state(std::move(state)) {}

    bool isRunning() const;
    void Cancel() const;

private:
    std::weak_ptr<FlowState> _state;
};

template <class T>
struct FlowResult : FlowState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

template <class T>
struct FlowPromiseBase {
    std::shared_ptr<FlowResult<T>> state = std::allocate_shared<FlowResult<T>>(FlowMemory::Allocator<FlowResult<T>>{});
};

template <class T>
struct FlowReturn : FlowPromiseBase<T> {
    void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct FlowReturn<void> : FlowPromiseBase<void> {
    void return_void() {}
};

template <class T = void>
class [[nodiscard]] Flow {
public:
    struct promise_type : FlowReturn<T> {
        promise_type() = default;

        static void* operator new(std::size_t size) { return FlowMemory::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { FlowMemory::Free(frame, size); }

        template <class Owner, class... Parameters>
        requires std::is_base_of_v<Object, std::remove_cvref_t<Owner>> promise_type(Owner& owner, Parameters&...) {
            this->state->SetOwner(&owner);
        }

        Flow get_return_object() {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            return Flow(this->state);
        }

        std::suspend_never initial_suspend() { return {}; }

        std::suspend_never final_suspend() noexcept {
            this->state->Finish();
            return {};
        }

        void unhandled_exception() { this->state->Fail(std::current_exception()); }
    };

    Flow(Flow&&) = default;
    Flow& operator=(Flow&&) = default;

    /// Lets the flow run on without anyone waiting for it.
    FlowHandle Forget() { return FlowHandle(std::exchange(_state, nullptr)); }
    FlowHandle handle() const { return FlowHandle(_state); }

    bool await_ready() const { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiter) {
        return awaiter.promise().state->SuspendFor(_state);
    }

    T await_resume() {
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->value);
        }
    }

private:
    explicit Flow(std::shared_ptr<FlowResult<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<FlowResult<T>> _state;
};

/// Changes whose flow this is; made by `OwnedBy` and `Outlive`.
struct ChangeOfOwner {
    const Object* owner;

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> flow) const {
        flow.promise().state->SetOwner(owner);
        return false;
    }
};

/// `co_await OwnedBy(object)` ties the flow of a static function to an object. It does not wait.
inline ChangeOfOwner OwnedBy(const Object& owner) {
    return ChangeOfOwner{&owner};
}

/// After `co_await Outlive()` a flow runs to its end even when its object or its awaiter is gone, so it must not touch
/// `this` after a wait. It does not wait.
inline ChangeOfOwner Outlive() {
    return ChangeOfOwner{nullptr};
}

/// Waits for several flows that run side by side. When it fails or is cancelled, so are those still running.
template <class... Results>
Flow<> WhenAll(Flow<Results>... flows) {
    struct CancelOnExit {
        FlowHandle flow;
        ~CancelOnExit() { flow.Cancel(); }
    };
    const CancelOnExit guards[] = {{flows.handle()}...};
    (static_cast<void>(co_await flows), ...);
}

}  // namespace Platform
