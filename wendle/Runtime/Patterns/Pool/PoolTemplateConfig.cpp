/*
 * Registers the pool settings as a type and describes its private fields to the field system under
 * names given as strings, so renaming a member leaves its described name as it was.
 */
#include "wendle/Runtime/Patterns/Pool/PoolTemplateConfig.h"

#include "platform/fields/Fields.h"

namespace Wendle {

using namespace Platform;

const Registration<PoolTemplateConfig> kRegistration;

void PoolTemplateConfig::Describe(Fields<PoolTemplateConfig>& fields) {
    fields.Add("_template", &PoolTemplateConfig::_template);
    fields.Add("_keepAcrossScenes", &PoolTemplateConfig::_keepAcrossScenes);
    fields.Add("_spawnAtStart", &PoolTemplateConfig::_spawnAtStart);
    fields.Add("_spawnCapacity", &PoolTemplateConfig::_spawnCapacity);
    fields.Add("_spawnCapacityMax", &PoolTemplateConfig::_spawnCapacityMax);
}

}  // namespace Wendle
