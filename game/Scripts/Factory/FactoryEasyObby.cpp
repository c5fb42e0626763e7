/*
 * Registers the settings of the course with opponents and binds its four values to keys. Until
 * something writes these members, the header's initialisers stand, such as a revive delay of 2
 * seconds.
 */
#include "game/Scripts/Factory/FactoryEasyObby.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryEasyObby> kRegistration;

void FactoryEasyObby::Describe(Fields<FactoryEasyObby>& fields) {
    fields.Add("_reviveDelay", &FactoryEasyObby::_reviveDelay);
    fields.Add("_aiCheckpointRange", &FactoryEasyObby::_aiCheckpointRange);
    fields.Add("_checkpointSize", &FactoryEasyObby::_checkpointSize);
    fields.Add("_checkpointCount", &FactoryEasyObby::_checkpointCount);
}

}  // namespace Game
