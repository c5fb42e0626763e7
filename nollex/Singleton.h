#pragma once

#include <mutex>

#include "platform/core/RunState.h"
#include "platform/core/TypeName.h"
#include "platform/scene/World.h"

namespace Nollex {

/// The base of a component `T` of which there is one for the whole run. The destruction of any `T` is taken for the
/// application quitting: from then on there is none.
template <class T>
class Singleton : public Platform::Component {
public:
    /// One that is in the world already is taken as it is. Else one is made, kept across scenes and given its `Init`.
    static Platform::Ref<T> Instance() {
        State& state = Platform::RunState<State>::Get();
        if (state.applicationIsQuitting) {
            return {};
        }
        const std::lock_guard lock(state._lock);
        if (!state._instance) {
            state._instance = Platform::World::Find<T>();
        }
        if (!state._instance) {
            const auto object = Platform::SceneObject::Create("(Singleton) " + Platform::QualifiedName(typeid(T)));
            state._instance = object->template AddComponent<T>();
            object->KeepAcrossScenes();
            state._instance->Init();
        }
        return state._instance;
    }

    virtual void Init() = 0;

protected:
    void OnDestroy() override { Platform::RunState<State>::Get().applicationIsQuitting = true; }

private:
    struct State {
        Platform::Ref<T> _instance;
        std::recursive_mutex _lock;  ///< Recursive, since `Init` may ask for the instance.
        bool applicationIsQuitting = false;
    };
};

}  // namespace Nollex
