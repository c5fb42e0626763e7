/*
 * Registers the booster asset type and lists its three fields; a field that is never filled keeps
 * its default from the class.
 */
#include "game/Scripts/Factory/BoosterConfig.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<BoosterConfig> kRegistration;

void BoosterConfig::Describe(Fields<BoosterConfig>& fields) {
    fields.Add("_type", &BoosterConfig::_type);
    fields.Add("_model", &BoosterConfig::_model);
    fields.Add("_duration", &BoosterConfig::_duration);
}

}  // namespace Game
