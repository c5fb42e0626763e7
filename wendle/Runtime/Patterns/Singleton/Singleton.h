#pragma once

#include <memory>

#include "platform/core/RunState.h"

namespace Wendle {

/// The base of a plain object of which there is one, made on first use.
template <class T>
class Singleton {
public:
    static T& instance() {
        if (!s_instance()) {
            SetInstance(std::make_unique<T>());
        }
        return *s_instance();
    }

    static void SetInstance(std::unique_ptr<T> instance) { s_instance() = std::move(instance); }

private:
    static std::unique_ptr<T>& s_instance() { return Platform::RunState<std::unique_ptr<T>, Singleton>::Get(); }
};

}  // namespace Wendle
