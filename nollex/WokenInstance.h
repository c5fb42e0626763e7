#pragma once

#include "platform/core/RunState.h"
#include "platform/scene/Component.h"

namespace Nollex {

/// The base of a component `T` that a scene provides and that code reaches through `INSTANCE`.
template <class T>
class WokenInstance : public Platform::Component {
public:
    /// The one that woke last; absent before that, and once it is destroyed.
    static Platform::Ref<T> INSTANCE() { return _instance(); }

protected:
    void OnWake() override { _instance() = static_cast<T*>(this); }

    static Platform::Ref<T>& _instance() { return Platform::RunState<Platform::Ref<T>, WokenInstance>::Get(); }
};

}  // namespace Nollex
