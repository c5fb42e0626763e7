#pragma once

#include <utility>

namespace Platform {

/// Runs an action when the scope is left, however that happens: by return, by exception, or by a flow's cancellation.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

}  // namespace Platform
