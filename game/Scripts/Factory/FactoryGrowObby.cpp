/*
 * Registers the growing course's settings asset and binds the checkpoint size, the checkpoint
 * count and the revive delay to their keys.
 */
#include "game/Scripts/Factory/FactoryGrowObby.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryGrowObby> kRegistration;

void FactoryGrowObby::Describe(Fields<FactoryGrowObby>& fields) {
    fields.Add("_checkpointSize", &FactoryGrowObby::_checkpointSize);
    fields.Add("_checkpointCount", &FactoryGrowObby::_checkpointCount);
    fields.Add("_reviveDelay", &FactoryGrowObby::_reviveDelay);
}

}  // namespace Game
