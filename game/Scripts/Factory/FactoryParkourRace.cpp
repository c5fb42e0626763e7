/*
 * Registers the races asset and binds its ordered list of level references to the `_levels` key.
 */
#include "game/Scripts/Factory/FactoryParkourRace.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryParkourRace> kRegistration;

void FactoryParkourRace::Describe(Fields<FactoryParkourRace>& fields) {
    fields.Add("_levels", &FactoryParkourRace::_levels);
}

}  // namespace Game
