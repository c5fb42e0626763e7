#pragma once

#include "platform/core/ObjectPool.h"
#include "wendle/Runtime/Patterns/Pool/PoolTemplateConfig.h"

namespace Wendle {

/// Instances of one template, which are active while they are handed out.
class PoolTemplate : public Platform::ObjectPool<Platform::SceneObject> {
public:
    explicit PoolTemplate(Platform::Ref<Platform::Template> original);
    explicit PoolTemplate(Platform::Ref<PoolTemplateConfig> config);

    /// Absent for a pool made from a bare template.
    Platform::Ref<PoolTemplateConfig> config() const { return _config; }

private:
    Platform::Ref<PoolTemplateConfig> _config;
};

}  // namespace Wendle
