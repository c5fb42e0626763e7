#pragma once

#include "wendle/Runtime/Components/CachedComponent.h"
#include "wendle/Runtime/Patterns/Pool/PoolTemplateConfig.h"

namespace Wendle {

/// On the root of a pooled template that survives scene changes: returns an instance still in use at one to its pool.
class PoolTemplateItem final : public CachedComponent {
public:
    static void Describe(Platform::Fields<PoolTemplateItem>& fields);

private:
    void OnStart() override;
    void AppEventHub_EventActiveSceneChanged();

    Platform::Ref<PoolTemplateConfig> _config;
};

}  // namespace Wendle
