#pragma once

#include "platform/scene/Component.h"

namespace Wendle {

/// The `T` on `asker`'s object, which `kept` remembers. It is looked up again only while it is absent.
template <class T>
Platform::Ref<T> FetchComponent(const Platform::Component& asker, Platform::Ref<T>& kept) {
    if (!kept) {
        kept = asker.GetComponent<T>();
    }
    return kept;
}

}  // namespace Wendle
