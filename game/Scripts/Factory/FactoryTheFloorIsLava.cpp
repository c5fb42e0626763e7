/*
 * Registers the asset that lists the lava levels and binds the list to its key.
 */
#include "game/Scripts/Factory/FactoryTheFloorIsLava.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryTheFloorIsLava> kRegistration;

void FactoryTheFloorIsLava::Describe(Fields<FactoryTheFloorIsLava>& fields) {
    fields.Add("_levelConfigs", &FactoryTheFloorIsLava::_levelConfigs);
}

}  // namespace Game
