#pragma once

#include <mutex>
#include <optional>

#include "nollex/Event/EventComponent.h"
#include "platform/core/RunState.h"
#include "platform/core/TypeName.h"

namespace Nollex {

/// Says which template a `SingletonTemplate` is made from: `static constexpr TemplateAttribute kAttribute{"UI/Shop"};`.
struct TemplateAttribute {
    const char* name = "";  ///< Empty for the class's own name.
    int siblingIndex = 0;   ///< Its place under the canvas.
};

/// The part of `SingletonTemplate` that does not depend on the class.
class SingletonTemplateBase : public EventComponent {
public:
    /// Keeps the world pose. An absent parent changes nothing.
    void SetParent(Platform::Ref<Platform::SceneObject> parentGO);
    void Load(Platform::Ref<Platform::SceneObject> parentObj) { SetParent(parentObj); }

protected:
    virtual void Reset() {}

    static Platform::Ref<Platform::SceneObject> FindOrMakeObject(const std::string& name,
                                                                 std::optional<TemplateAttribute> attribute);
};

/// The base of a component `T` of which there is one: on the active object that has the class's name, else made from
/// its template under "PopupCanvas" or "Canvas", else on an empty object. One made at the top survives scene changes.
template <class T>
class SingletonTemplate : public SingletonTemplateBase {
public:
    static Platform::Ref<T> INSTANCE() {
        State& state = Platform::RunState<State>::Get();
        const std::lock_guard lock(state._lock);
        if (!state._instance) {
            const auto object = FindOrMakeObject(Platform::ShortName(typeid(T)), attribute());
            const Platform::Ref<T> found = object->template GetComponent<T>();
            state._instance = found ? found : object->template AddComponent<T>();
        }
        return state._instance;
    }

    static bool IsAwake() { return static_cast<bool>(Platform::RunState<State>::Get()._instance); }

private:
    struct State {
        Platform::Ref<T> _instance;
        std::recursive_mutex _lock;  ///< Recursive, since what wakes may ask for the instance.
    };

    static std::optional<TemplateAttribute> attribute() {
        if constexpr (requires { T::kAttribute; }) {
            return T::kAttribute;
        } else {
            return std::nullopt;
        }
    }
};

}  // namespace Nollex
