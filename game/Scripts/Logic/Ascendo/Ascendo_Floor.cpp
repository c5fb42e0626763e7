/*
 * Registers the storey component and exposes its wall and height as fields; the class has getters
 * for them but no setters.
 */
#include "game/Scripts/Logic/Ascendo/Ascendo_Floor.h"

#include "game/Scripts/Logic/Ascendo/Ascendo_Wall.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<Ascendo_Floor> kRegistration;

void Ascendo_Floor::Describe(Fields<Ascendo_Floor>& fields) {
    fields.Add("_wall", &Ascendo_Floor::_wall);
    fields.Add("_height", &Ascendo_Floor::_height);
}

}  // namespace Game
