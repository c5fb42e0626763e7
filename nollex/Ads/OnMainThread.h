#pragma once

#include "platform/core/MainThread.h"
#include "platform/core/Ref.h"

namespace Nollex {

/// A handler for a service's thread. It passes its arguments to `method` on the main thread in the next frame, if the
/// target still exists then.
template <class T, class... Parameters>
auto OnMainThread(Platform::Ref<T> target, void (T::*method)(Parameters...)) {
    return [target, method](const std::decay_t<Parameters>&... arguments) {
        Platform::MainThread::Post([target, method, arguments...] {
            if (target) {
                (target.get()->*method)(arguments...);
            }
        });
    };
}

}  // namespace Nollex
