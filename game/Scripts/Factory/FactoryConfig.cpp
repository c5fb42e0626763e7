/*
 * Registers the asset of shared settings and binds the revive delay and the two layer masks to the
 * keys that Fields knows them by.
 */
#include "game/Scripts/Factory/FactoryConfig.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryConfig> kRegistration;

void FactoryConfig::Describe(Fields<FactoryConfig>& fields) {
    fields.Add("_parkourRaceReviveDelay", &FactoryConfig::_parkourRaceReviveDelay);
    fields.Add("_layerMaskDefault", &FactoryConfig::_layerMaskDefault);
    fields.Add("_layerMaskLadder", &FactoryConfig::_layerMaskLadder);
}

}  // namespace Game
