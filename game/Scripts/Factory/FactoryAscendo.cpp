/*
 * Registers the tower's settings asset and binds its one stored value, the checkpoint count, to a
 * key.
 */
#include "game/Scripts/Factory/FactoryAscendo.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryAscendo> kRegistration;

void FactoryAscendo::Describe(Fields<FactoryAscendo>& fields) {
    fields.Add("_checkpointCount", &FactoryAscendo::_checkpointCount);
}

}  // namespace Game
