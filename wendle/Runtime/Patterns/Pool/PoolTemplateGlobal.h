#pragma once

#include <span>

#include "wendle/Runtime/Patterns/Pool/PoolTemplate.h"

namespace Wendle {

/// One pool for each template, made on first use. Whoever asks first, with a config or without, decides its kind.
class PoolTemplateGlobal {
public:
    /// Has every scene change empty the pools whose instances do not survive it. The engine runs it at start-up.
    static void Init();

    /// Makes the pools now, so that their first instances are ready.
    static void Construct(std::span<const Platform::Ref<PoolTemplateConfig>> configs);

    static PoolTemplate& GetPool(Platform::Ref<PoolTemplateConfig> config);
    static PoolTemplate& GetPool(Platform::Ref<Platform::Template> original);

    /// `source` is a config or a template.
    static Platform::Ref<Platform::SceneObject> Get(auto source) { return GetPool(source).Get(); }

    /// Once for each `Get`; nothing checks that.
    static void Release(auto source, Platform::Ref<Platform::SceneObject> instance) {
        GetPool(source).Release(instance);
    }
};

}  // namespace Wendle
