/*
 * Registers the asset that lists the arena's levels and binds that list to its key.
 */
#include "game/Scripts/Factory/FactoryParrix.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryParrix> kRegistration;

void FactoryParrix::Describe(Fields<FactoryParrix>& fields) {
    fields.Add("_levelConfigs", &FactoryParrix::_levelConfigs);
}

}  // namespace Game
