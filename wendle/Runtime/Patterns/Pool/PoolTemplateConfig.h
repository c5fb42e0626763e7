#pragma once

#include "platform/assets/Template.h"

namespace Wendle {

/// Describes the pool of one template.
class PoolTemplateConfig final : public Platform::Asset {
public:
    static void Describe(Platform::Fields<PoolTemplateConfig>& fields);

    Platform::Ref<Platform::Template> template_() const { return _template; }
    bool keepAcrossScenes() const { return _keepAcrossScenes; }
    int spawnAtStart() const { return _spawnAtStart; }
    int spawnCapacity() const { return _spawnCapacity; }
    int spawnCapacityMax() const { return _spawnCapacityMax; }

private:
    Platform::Ref<Platform::Template> _template;
    bool _keepAcrossScenes = false;  ///< Whether the instances, and so the pool, survive scene changes.
    int _spawnAtStart = 0;
    int _spawnCapacity = 10;
    int _spawnCapacityMax = 1000;  ///< Most inactive instances kept.
};

}  // namespace Wendle
