#pragma once

#include "nollex/WokenInstance.h"
#include "platform/core/TypeName.h"

namespace Nollex {

/// The base of a component `T` of which there is one, made on first use unless one has woken in the scene. It goes with
/// the scene unless it keeps itself.
template <class T>
class BaseInstance : public WokenInstance<T> {
public:
    static Platform::Ref<T> INSTANCE() {
        Platform::Ref<T>& instance = WokenInstance<T>::_instance();
        if (!instance) {
            instance = Platform::SceneObject::Create(Platform::ShortName(typeid(T)))->template AddComponent<T>();
        }
        return instance;
    }
};

}  // namespace Nollex
